#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Turns its node at "speed" degrees a second of real time; negative is clockwise.
class RotateAnimation : public Component {
 public:
  void StopAnim() { isCancled = true; }
  void StartAnim() { isCancled = false; }

 protected:
  void Configure(const Json& settings) override { speed = settings["speed"].AsFloat(speed); }
  void Started() override { lastTime = Clock::RealTime(); }
  void Update() override;

 private:
  float speed = -75;
  double lastTime = 0;
  bool isCancled = false;
};

}  // namespace brisvane
