/*
 * Flies stars to a seat in one of two ways: singly along a bent path, or as a burst of groups that
 * scatter before they go. Both static entries make an effect node through Make, insert one tween
 * for each star into the shared `tweener`, and end in Finish, which plays it. Each landing reports
 * its amount to onLanding and destroys that star; the effect destroys itself at the end. Make has
 * to run first, since it sets the callback and the sequence that the other steps use.
 */
#include "wheel/match/star_animation.h"

#include "frame/audio/sound_helper.h"
#include "frame/helpers/collection_helper.h"

namespace brisvane::Wheel {

namespace {

constexpr float kBend = 0.5f;
constexpr float kSecondsPerUnit = 0.125f;
constexpr float kStarGap = 0.05f;
constexpr float kGroupGap = 0.025f;
constexpr float kFlyingScale = 0.8f;
constexpr float kBurstScale = 1.3f;
constexpr float kBeat = 0.5f;
constexpr float kDegreesPerRadian = 57.29578f;

float Scatter(float least, float most) {
  Random& random = Random::Cosmetic();
  return random.Range(least, most) * (random.Range(0, 2) ? 1 : -1);
}

Vec2 GetShiftingPos() { return Vec2{Scatter(0.5f, 2), Scatter(0.5f, 1.5f)} * kUnitsPerWorldUnit; }

}  // namespace

StarAnimation& StarAnimation::Make(NodeRef canvas, Landing onCallBack) {
  SoundHelper::PlaySound("wheel_collect_star");
  StarAnimation& effect = *Instantiate<StarAnimation>("Prefabs/StarAnimation", canvas);
  effect.onLanding = std::move(onCallBack);
  effect.tweener = Sequence();
  return effect;
}

void StarAnimation::Show(NodeRef canvas, int starCount, Vec2 fromPos, Vec2 targetPos, Landing onCallBack,
                         Action onComplete) {
  Make(canvas, std::move(onCallBack)).StartAnimation(starCount, fromPos, targetPos, std::move(onComplete));
}

void StarAnimation::StartAnimation(int starCount, Vec2 fromPos, Vec2 targetPos, Action onComplete) {
  const Vec2 way = targetPos - fromPos;
  const bool bendsUp = targetPos.x + std::atan2(way.y, way.x) * kDegreesPerRadian < fromPos.x;
  const std::vector path{fromPos, fromPos + way / 2.f + Vec2{0, bendsUp ? kBend : -kBend}, targetPos};
  // Time grows with distance, so the speed stays the same: 8 units take 1 second.
  const float seconds = kSecondsPerUnit * std::hypot(way.x, way.y);
  // The third star leaves at 0.1 seconds. With a count of zero nothing flies, but Finish still
  // calls onComplete after its pause.
  for (int i = 0; i < starCount; ++i) tweener.Insert(i * kStarGap, StarFly(path, seconds));
  Finish(std::move(onComplete));
}

void StarAnimation::ShowSolveFinish(NodeRef canvas, int starCount, Vec2 fromPos, Vec2 targetPos,
                                    Landing onCallBack, Action onComplete) {
  Make(canvas, std::move(onCallBack))
      .StartAnimationSolveFinish(starCount, fromPos, targetPos, std::move(onComplete));
}

void StarAnimation::StartAnimationSolveFinish(int starCount, Vec2 fromPos, Vec2 targetPos,
                                              Action onComplete) {
  float start = 0;
  for (const int share : GetAverageMoney(starCount)) {
    tweener.Insert(start, PlayAnim(start, share, fromPos, targetPos));
    start += kGroupGap;
  }
  Finish(std::move(onComplete));
}

// Makes about as many groups as the square root of the count, and the shares add up to exactly
// that count. For 10 stars the root 3.16 gives 3 groups of 3, and the remainder of 1 makes them 4,
// 3 and 3 before the shuffle.
std::vector<int> StarAnimation::GetAverageMoney(int starCount) {
  if (starCount <= 0) return {};
  const int groups = std::clamp(static_cast<int>(std::lround(std::sqrt(starCount))), minCount, maxCount);
  std::vector<int> shares(groups, starCount / groups);
  std::fill_n(shares.begin(), starCount % groups, starCount / groups + 1);
  CollectionHelper::Shuffle(shares);
  return shares;
}

Handle<Node> StarAnimation::MakeStar(Vec2 place) {
  const Handle<Node> star = Instantiate(starPrefab, this);
  star->SetWorldPosition(place);
  return star;
}

// Calls onLanding without a check, so the callback given to Make must not be empty.
Action StarAnimation::LandingOf(Handle<Node> star, int amount) {
  return [this, star, amount] {
    onLanding(amount);
    star->Destroy();
  };
}

// The star shows, at its own size, only once its flight begins.
Tween StarAnimation::StarFly(const std::vector<Vec2>& path, float seconds) {
  const Handle<Node> star = MakeStar(path.front());
  star->SetActive(false);
  // The path leaves out its first point, where the star already stands. The shrinking fills the
  // last 0.05 seconds, and the max keeps its start from going negative on a shorter flight.
  return Sequence()
      .Call([star] { star->SetActive(true); })
      .Append(FollowPath(star, {path.begin() + 1, path.end()}, seconds, PathShape::Spline))
      .Join(ScaleTo(star, kFlyingScale, kStarGap))
      .Insert(std::max(seconds - kStarGap, 0.f), ScaleTo(star, 0, kStarGap))
      .Call(LandingOf(star, 1));
}

// `start` delays the whole tween in the caller and its steps in here as well. The third group,
// with start 0.05, grows at 0.075, leaves for the seat at 0.9 and lands at 1.4. The scatter ends
// at start / 2 + 0.8, never later than the flight begins, so the two moves don't pull on the star
// together.
Tween StarAnimation::PlayAnim(float start, int share, Vec2 fromPos, Vec2 targetPos) {
  const Handle<Node> star = MakeStar(fromPos + Vec2{Scatter(0, 0.5f), Scatter(0, 0.5f)});
  star->SetScale(0);
  return Sequence()
      .Insert(start / 2, ScaleTo(star, kBurstScale, kBeat))
      .Insert(start / 2 + 0.3f, MoveBy(star, GetShiftingPos(), kBeat).With(Ease::Linear))
      .Insert(start + 0.8f, WorldMoveTo(star, targetPos + Vec2{0, -0.2f}, kBeat))
      .Insert(start + 0.8f, ScaleTo(star, kFlyingScale, kBeat))
      .Call(LandingOf(star, share));
}

void StarAnimation::Finish(Action onComplete) {
  tweener.Interval(kBeat)
      .OnComplete([this, onComplete] {
        // The node goes before onComplete runs, so that callback must not count on the effect.
        GetNode().Destroy();
        if (onComplete) onComplete();
      })
      .Play(this);
}

REGISTER_COMPONENT(StarAnimation);

}  // namespace brisvane::Wheel
