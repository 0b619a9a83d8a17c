#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A small wheel for show: its child "Wheel" spins and slows to rest, once or again and again.
class LuckySpinButton : public Component {
 public:
  void Stop() { isStopped = true; }
  void SetLoop(bool value) { isLoop = value; }

 private:
  static constexpr float kSpinTime = 5;

  void Created() override { wheel = Find("Wheel"); }
  void Update() override;

  Handle<Node> wheel;
  float duration = kSpinTime;
  bool isStopped = false;
  bool isLoop = false;
};

}  // namespace brisvane
