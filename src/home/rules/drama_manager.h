#pragma once

#include "home/rules/drama_vo.h"

namespace brisvane {

// The dramas by their tags. A lookup that finds nothing gives null.
class DramaManager {
 public:
  static void Init();

  static const DramaListVO& DramaListVo();
  static DramaRef GetDramaVoByTag(std::string_view tag);
  static DramaRef GetDefaultDramaVo(const std::string& scene);
  static DramaRef GetDramaBySidestoryLevel(int level, bool entering);
  static std::string GetAnimControllerAssetName(const DramaStepVO& step);

  // Under the blind, runs the callback and opens the cut-scene dialog of the drama's scene. For a
  // drama that has no such dialog, or no drama, only the callback runs, at once.
  static void ShowDramaAnimDialog(DramaContext context, Action callback = nullptr);
};

}  // namespace brisvane
