/*
 * Turns the node by the real time since the last counted frame; fmod keeps the angle between -360
 * and 360.
 */
#include "frame/animations/rotate_animation.h"

namespace brisvane {

REGISTER_COMPONENT(RotateAnimation);

void RotateAnimation::Update() {
  if (isCancled) return;
  const double now = Clock::RealTime();
  const double seconds = now - std::exchange(lastTime, now);
  GetNode().SetRotation(static_cast<float>(std::fmod(GetNode().Rotation() + speed * seconds, 360)));
}

}  // namespace brisvane
