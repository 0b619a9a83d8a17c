#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Wobbles its node and flashes the image "Light" whenever the player has been idle for a while.
class HintWarnAnimation : public Component {
 public:
  void ResetCurrentTime() { currentTime = 0; }

 private:
  void Configure(const Json& settings) override;
  void Update() override;
  void DoHintAnim();

  float waitTime = 10;
  float currentTime = 0;
  Tween tweener;
};

}  // namespace brisvane
