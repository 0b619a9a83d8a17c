/*
 * Fills the two public curves from the settings, where each has the same name as its member.
 */
#include "frame/animations/animator_manager.h"

namespace brisvane {

REGISTER_COMPONENT(AnimatorManager);

void AnimatorManager::Configure(const Json& settings) {
  matchPlayerCurve = Curve::Read(settings["matchPlayerCurve"]);
  wheelRewardCurve = Curve::Read(settings["wheelRewardCurve"]);
}

}  // namespace brisvane
