#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A button with animations that its owner plays.
class MButton : public Button {
 public:
  // Ignored, callback and all, while the last one still plays.
  void PlayClickAnimation(Action onCompleted);
  void PlayEnableAnimation(Action onCompleted);
  void PlayDisableAnimation(Action onCompleted, bool confirmDis);

 protected:
  void Configure(const Json& settings) override;

 private:
  float aniDuration = 0.3f;
  Tween tweener;
};

}  // namespace brisvane
