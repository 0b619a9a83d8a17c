#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// The dial that times a turn.
class GameCountDownController final : public Component {
 public:
  // Replaces the running count-down.
  void StartCountDown(int seconds, Action onComplete);
  // Goes on from these seconds, with the ring still measured against the last start's length.
  void ResumeCountDown(int secondsLeft, Action onComplete);
  // The seconds that were left.
  int StopCountDown();
  bool IsCounting() const { return isCountDown; }
  // Grows from nothing to full size.
  void GrowIn(float seconds);

 private:
  void Update() override;
  void Count(float seconds, Action onComplete);
  void Resize(float scale, float seconds);

  float extraTime = 0;
  float totalTime = 0;
  Action countDownComplete;
  bool isCountDown = false;
  Tween mainTween;
  float mainTarget = 0;
  int lastCountDown = -1;
};

}  // namespace brisvane::Wheel
