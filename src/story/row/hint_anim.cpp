/*
 * Flies a letter along an arc, then lets it swell, settle and destroy its own node. Each instance
 * therefore serves one flight.
 */
#include "story/row/hint_anim.h"

#include "frame/helpers/flight_paths.h"

namespace brisvane {

REGISTER_COMPONENT(HintAnim);

namespace {

constexpr Vec2 kArcRise{0, 1.5f};
constexpr int kSmoothness = 20;
constexpr float kFlightTime = 0.75f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kFadeInTime = 0.4f;
constexpr float kFlyingAlpha = 0.8f;
constexpr float kLandedAlpha = 0.6f;
constexpr float kLandingScale = 1.25f;
constexpr float kSwellTime = 0.15f;
constexpr float kSettleTime = 0.1f;
// Degrees and seconds.
constexpr std::pair<float, float> kTurns[] = {{135, 0.2f}, {135, 0.2f}, {90, 0.15f}};

}  // namespace

void HintAnim::StartWith(Vec2 fromPosition, Vec2 toPosition, Action callback) {
  const Handle<Node> icon = Find("Container");
  icon->SetAlpha(0);
  icon->SetWorldPosition(fromPosition);
  // The midpoint, raised by 1.5: from (0, 0) to (4, 2) the arc passes through (2, 2.5).
  const Vec2 top = (fromPosition + toPosition) / 2.f + kArcRise;
  // The turns add up to 360 degrees in 0.55 s, so the letter is upright again before it lands at
  // 0.75 s.
  const Tween spin = Sequence();
  for (const auto& [degrees, seconds] : kTurns) spin.Append(RotateBy(icon, degrees, seconds));
  // The inserted fade and spin end before the path does, so the callback runs at 0.75 s, ahead of
  // the swell. The whole sequence takes 1 s.
  Sequence()
      .Append(FollowPath(icon, PathGenerator::GetSmoothPoints({fromPosition, top, toPosition}, kSmoothness),
                         kFlightTime))
      .Insert(kFadeInDelay, FadeTo(icon, kFlyingAlpha, kFadeInTime))
      .Insert(0, spin)
      .Call(std::move(callback))
      .Append(ScaleTo(icon, kLandingScale, kSwellTime))
      .Append(ScaleTo(icon, 1.f, kSettleTime))
      .Join(FadeTo(icon, kLandedAlpha, kSettleTime))
      .OnComplete([this] { GetNode().Destroy(); })
      .Play(this);
}

}  // namespace brisvane
