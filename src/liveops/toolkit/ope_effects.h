// The live-ops screens' own press effect and spinner.
#pragma once

#include "frame/animations/rotate_animation.h"
#include "frame/prelude.h"
#include "frame/widgets/press_effect.h"

namespace brisvane {

// Sounds on release, when both "isPlayPressSound" and "isPlaySound" allow it.
class OpeButtonDownEffect final : public PressEffect {
 public:
  OpeButtonDownEffect();

  bool isPlaySound = true;

 private:
  void Configure(const Json& settings) override;
  void PlayReleaseSound() override;
};

class OpeRotateAnimation final : public RotateAnimation {};

}  // namespace brisvane
