#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// The hand-shaped eases of the wheel game.
class AnimatorManager : public MonoSingleton<AnimatorManager> {
 public:
  Curve matchPlayerCurve;
  Curve wheelRewardCurve;

 private:
  void Configure(const Json& settings) override;
};

}  // namespace brisvane
