#pragma once

#include "engine/graphics/picture.h"
#include "frame/prelude.h"

namespace brisvane {

struct NextAnimationVO {
  int Level = 0;
};

struct NextAnimationVOList {
  std::vector<NextAnimationVO> NextAnimationVos;
};

// The levels after whose win an animation leads on to the next.
class NextAnimationManager {
 public:
  static void Init() { ReadNextAnimation(); }
  static void ReadNextAnimation();

  static const std::vector<NextAnimationVO>& GetNextAnimationVoList();
  static bool IsShowAnimation(int level) { return GetNextAnimationVo(level) != nullptr; }
  static const NextAnimationVO* GetNextAnimationVo(int level);
  // An animation's backdrop, by a name such as "Level_30".
  static PictureRef GetTextWithName(const std::string& name);
};

}  // namespace brisvane
