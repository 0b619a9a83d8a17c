/*
 * Plays scale animations on a button and reports their end through a callback. Disabling reuses
 * the click animation, and so shares its guard against overlapping.
 */
#include "frame/widgets/m_button.h"

namespace brisvane {

REGISTER_COMPONENT(MButton);

namespace {

constexpr Vec2 kPunch{0.1f, 0.1f};
constexpr int kVibrations = 20;
constexpr float kAppearTime = 0.15f;

}  // namespace

void MButton::Configure(const Json& settings) {
  Button::Configure(settings);
  aniDuration = settings["aniDuration"].AsFloat(aniDuration);
}

void MButton::PlayClickAnimation(Action onCompleted) {
  Log::Warning("M");
  if (tweener.IsPlaying()) return;
  const auto finish = [this, onCompleted] {
    // Back to rest before the callback, which may start another animation or hide the button.
    GetNode().SetScale(1);
    if (onCompleted) onCompleted();
  };
  tweener =
      PunchScale(this, kPunch, aniDuration, kVibrations, 0).With(Ease::OutBack).OnComplete(finish).Play(this);
}

void MButton::PlayEnableAnimation(Action onCompleted) {
  Log::Warning("M");
  // Set to zero before activation, so the button doesn't flash at full size.
  GetNode().SetScale(0);
  SetActive(true);
  ScaleTo(this, 1, kAppearTime).With(Ease::OutBack).OnComplete(std::move(onCompleted)).Play(this);
}

void MButton::PlayDisableAnimation(Action onCompleted, bool confirmDis) {
  Log::Warning("M");
  // If a click animation is still playing, this call is dropped whole and the enabled state stays
  // as it was.
  PlayClickAnimation([this, onCompleted, confirmDis] {
    if (onCompleted) onCompleted();
    SetEnabled(!confirmDis);
  });
}

}  // namespace brisvane
