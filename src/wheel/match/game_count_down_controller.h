#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// The dial that times a turn.
class GameCountDownController final : public Component {
 public:
  // Replaces the running count-down.
  void StartCountDown(int seconds, Action onComplete);
  // The seconds that were left.
  int StopCountDown();
  bool IsCounting() const { return isCountDown; }

 private:
  void Update() override;
  void Resize(float scale, float seconds);

  float extraTime = 0;
  float totalTime = 0;
  Action countDownComplete;
  bool isCountDown = false;
  Tween mainTween;
  int lastCountDown = -1;
};

}  // namespace brisvane::Wheel
