/*
 * Adds speed times the frame's time to the target's angle on each update, so the turning rate does
 * not follow the frame rate.
 */
#include "liveops/banks/rotate_animate.h"

namespace brisvane {

void RotateAnimate::Configure(const Json& settings) {
  const std::string axisName = settings["axis"].AsString();
  // Any name other than "x" or "y" falls through to Z.
  axis = axisName == "x" ? Axis::X : axisName == "y" ? Axis::Y : Axis::Z;
  targetName = settings["target"].AsString();
  speed = settings["speed"].AsFloat(speed);
  isRunning = settings["isRunning"].AsBool();
}

void RotateAnimate::Update() {
  if (!isRunning) return;
  Node& target = *targetTransform;
  // At the default 45, a frame of 0.02 seconds turns it by 0.9 degrees.
  const float degrees = speed * Clock::Delta();
  if (axis == Axis::Z) {
    target.SetRotation(target.Rotation() + degrees);
  } else {
    target.SetTurn(target.Turn() + (axis == Axis::X ? Vec2(degrees, 0) : Vec2(0, degrees)));
  }
}

REGISTER_COMPONENT(RotateAnimate);

}  // namespace brisvane
