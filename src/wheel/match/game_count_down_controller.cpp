#include "wheel/match/game_count_down_controller.h"

#include "frame/audio/sound_helper.h"

namespace brisvane::Wheel {

namespace {

constexpr int kTickingSeconds = 5;
constexpr float kShowTime = 0.5f;
constexpr float kHideTime = 0.3f;

}  // namespace

void GameCountDownController::StartCountDown(int seconds, Action onComplete) {
  lastCountDown = -1;
  countDownComplete = std::move(onComplete);
  extraTime = totalTime = seconds;
  isCountDown = true;
  Resize(1, kShowTime);
}

int GameCountDownController::StopCountDown() {
  isCountDown = false;
  Resize(0, kHideTime);
  return static_cast<int>(std::lrint(extraTime));
}

void GameCountDownController::Resize(float scale, float seconds) {
  mainTween.Kill();
  mainTween = ScaleTo(this, scale, seconds).Play(this);
}

void GameCountDownController::Update() {
  if (!isCountDown) return;
  extraTime -= Clock::Delta();
  if (extraTime <= 0) {
    StopCountDown();
    return RunOnce(countDownComplete);
  }
  const int shown = static_cast<int>(std::ceil(extraTime));
  if (shown <= kTickingSeconds && std::exchange(lastCountDown, shown) != shown)
    SoundHelper::PlaySound("wheel_countdown");
  Find<Image>("Fill")->SetFillAmount(extraTime / totalTime);
  Find<Text>("Seconds")->SetNumber(shown);
}

REGISTER_COMPONENT(GameCountDownController);

}  // namespace brisvane::Wheel
