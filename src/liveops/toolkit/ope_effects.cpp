/*
 * Gives the live-ops button effect its press time of 0.1 and its sound switch, and registers it
 * and the spinner as components.
 */
#include "liveops/toolkit/ope_effects.h"

#include "frame/audio/sound_helper.h"

namespace brisvane {
namespace {

constexpr float kPressTime = 0.1f;

}  // namespace

OpeButtonDownEffect::OpeButtonDownEffect() : PressEffect(kPressTime) {}

void OpeButtonDownEffect::Configure(const Json& settings) {
  PressEffect::Configure(settings);
  // Without the setting, the release sound stays on.
  isPlaySound = settings["isPlaySound"].AsBool(true);
}

void OpeButtonDownEffect::PlayReleaseSound() {
  if (isPlaySound) SoundHelper::Button();
}

REGISTER_COMPONENT(OpeButtonDownEffect);
REGISTER_COMPONENT(OpeRotateAnimation);

}  // namespace brisvane
