#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Turns its node, or the child "target", by "speed" degrees a second about "axis" ("x", "y" or "z").
class RotateAnimate : public Component {
 public:
  enum class Axis { X, Y, Z };

  void Run() { isRunning = true; }
  void Stop() { isRunning = false; }

 private:
  void Configure(const Json& settings) override;
  void Created() override { targetTransform = Find(targetName); }
  void Update() override;

  std::string targetName;
  Handle<Node> targetTransform;
  Axis axis = Axis::Z;
  float speed = 45;
  bool isRunning = false;
};

}  // namespace brisvane
