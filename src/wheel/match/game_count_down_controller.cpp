/*
 * Counts a turn down frame by frame and shows the rest as a ring and a number, shrinking the dial
 * away when it stops. Starting and resuming both go through Count, which replaces the time and the
 * callback. A start also sets the length that the ring is measured against, so a resume needs an
 * earlier start.
 */
#include "wheel/match/game_count_down_controller.h"

#include "frame/audio/sound_helper.h"

namespace brisvane::Wheel {

namespace {

constexpr int kTickingSeconds = 5;
constexpr float kShowTime = 0.5f;
constexpr float kHideTime = 0.3f;

}  // namespace

void GameCountDownController::StartCountDown(int seconds, Action onComplete) {
  totalTime = seconds;
  Count(seconds, std::move(onComplete));
}

void GameCountDownController::ResumeCountDown(int secondsLeft, Action onComplete) {
  Count(std::min<float>(secondsLeft, totalTime), std::move(onComplete));
}

void GameCountDownController::Count(float seconds, Action onComplete) {
  lastCountDown = -1;
  countDownComplete = std::move(onComplete);
  extraTime = seconds;
  isCountDown = true;
  Resize(1, kShowTime);
}

int GameCountDownController::StopCountDown() {
  isCountDown = false;
  Resize(0, kHideTime);
  return static_cast<int>(std::lrint(extraTime));
}

// A scale still under way ends at once where it was going, so that the widget never stops half grown.
void GameCountDownController::Resize(float scale, float seconds) {
  if (mainTween.IsPlaying()) GetNode().SetScale(mainTarget);
  mainTween.Kill();
  mainTarget = scale;
  mainTween = ScaleTo(this, scale, seconds).Play(this);
}

void GameCountDownController::GrowIn(float seconds) {
  Resize(1, seconds);
  // Must follow Resize, which may first jump the scale to the target of an unfinished tween.
  GetNode().SetScale(0);
}

void GameCountDownController::Update() {
  if (!isCountDown) return;
  extraTime -= Clock::Delta();
  if (extraTime <= 0) {
    // Stops before the callback runs, since the callback may start the next count, which a later
    // stop would end.
    StopCountDown();
    return RunOnce(countDownComplete);
  }
  // Rounds up, so 4.2 seconds left shows 5; lastCountDown keeps the tick to one for each number
  // shown.
  const int shown = static_cast<int>(std::ceil(extraTime));
  if (shown <= kTickingSeconds && std::exchange(lastCountDown, shown) != shown)
    SoundHelper::PlaySound("wheel_countdown");
  Find<Image>("Fill")->SetFillAmount(extraTime / totalTime);
  Find<Text>("Seconds")->SetNumber(shown);
}

REGISTER_COMPONENT(GameCountDownController);

}  // namespace brisvane::Wheel
