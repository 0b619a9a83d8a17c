/*
 * Adds up the time in Update and, once waitTime is reached, starts again from 0 and plays one
 * wobble, a single sequence that swings, glows and hops.
 */
#include "frame/animations/hint_warn_animation.h"

namespace brisvane {

REGISTER_COMPONENT(HintWarnAnimation);

namespace {

// Each swing is smaller than the last and the final one returns to 0. One index runs through both
// arrays, so they must have the same length.
constexpr float kAngles[] = {15, -12, 9, -6, 0};
constexpr float kGlows[] = {1, 0.5f, 1, 0.5f, 0};
constexpr float kSwingTime = 0.2f;
constexpr float kHopHeight = 10;
constexpr float kHopTime = 0.5f;

}  // namespace

void HintWarnAnimation::Configure(const Json& settings) { waitTime = settings["waitTime"].AsFloat(waitTime); }

void HintWarnAnimation::Update() {
  if (currentTime < waitTime) {
    currentTime += Clock::Delta();
    return;
  }
  currentTime = 0;
  DoHintAnim();
}

void HintWarnAnimation::DoHintAnim() {
  const Handle<Image> light = Find<Image>("Light");
  const float restY = GetNode().LocalPosition().y;
  tweener.Kill();
  tweener = Sequence();
  for (size_t i = 0; i < std::size(kAngles); ++i) {
    tweener.Append(RotateTo(this, kAngles[i], kSwingTime)).Join(FadeColorTo(light, kGlows[i], kSwingTime));
  }
  // Up until 0.5 seconds and down until 1, which is also when the five swings of 0.2 seconds end.
  tweener.Insert(0, LocalMoveYTo(this, restY + kHopHeight, kHopTime))
      .Insert(kHopTime, LocalMoveYTo(this, restY, kHopTime))
      .Play(this);
}

}  // namespace brisvane
