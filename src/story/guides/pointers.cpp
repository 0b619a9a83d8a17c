/*
 * Three pointers for tutorials, each running an endless animation that is held in its tweener.
 * Starting or hiding one first deals with the tween before it, so that two never pull at the same
 * node. The hands also put back the scale and alpha that a stopped loop may have left halfway.
 */
#include "story/guides/pointers.h"

namespace brisvane {

REGISTER_COMPONENT(ArrowTip);
REGISTER_COMPONENT(HandAnim);
REGISTER_COMPONENT(GuideHand);

namespace {

constexpr float kArrowLow = 25;
constexpr float kArrowHigh = 35;
constexpr float kArrowTime = 0.25f;

constexpr Vec2 kHandFromFingertip{1, -1};
constexpr Vec2 kHaloFromHand{-75, 72};
constexpr float kPressedScale = 0.9f;
constexpr float kBeatTime = 0.4f;
constexpr float kMoveTime = 1;
constexpr float kSlideTime = 1.5f;
constexpr float kFadeTime = 0.2f;

constexpr float kSmallHandScale = 0.8f;
constexpr float kSmallHandPressed = 0.7f;
constexpr float kSmallHandAlpha = 0.8f;
constexpr Vec2 kSmallHandReach{-0.1f, 0.1f};
constexpr float kSmallStepTime = 0.1f;
constexpr float kSmallHoldTime = 0.2f;
constexpr float kSmallRestTime = 0.5f;

}  // namespace

void ArrowTip::PlayAnim() {
  // A repeated call lets the running bounce go on instead of starting it over.
  if (tweener.IsPlaying()) return;
  const Handle<Node> arrowImage = Find("Arrow");
  tweener = Sequence()
                .Append(MoveYTo(arrowImage, kArrowHigh, kArrowTime))
                .Append(MoveYTo(arrowImage, kArrowLow, kArrowTime))
                .Loops(kForever)
                .Play(this);
}

void ArrowTip::StopAnim() {
  tweener.Kill();
  // The tween can be cut off at any height, so the arrow is put back at its low point.
  Find("Arrow")->SetY(kArrowLow);
}

void HandAnim::Created() {
  // SetActive uses both handles, so they are found before it hides the hand.
  hand = Find("Hand");
  halo = Find("Halo");
  SetActive(false);
}

void HandAnim::SetActive(bool value) {
  // Showing kills the old tween just as hiding does, and PlaceAt relies on that before it moves
  // anything.
  tweener.Kill();
  hand->SetActive(value);
  halo->SetActive(value);
}

void HandAnim::PlaceAt(Vec2 clickPosition) {
  SetActive(true);
  hand->SetWorldPosition(clickPosition + kHandFromFingertip);
  hand->SetScale(1);
  hand->SetAlpha(1);
  // The halo is placed from the hand's local position, so the hand must be moved first. A
  // fingertip at (2, 3) puts the hand at (3, 2) in world units.
  halo->SetPosition(hand->Position() + kHaloFromHand);
  halo->SetScale(0);
  halo->SetAlpha(1);
}

Tween HandAnim::Ripple() const {
  // The ring grows from nothing as it fades. It is returned unplayed, for the callers to build
  // into their own sequence.
  return Sequence().Append(ScaleTo(halo, 1, kBeatTime)).Join(FadeTo(halo, 0, kBeatTime));
}

void HandAnim::PlayHandClickAnim(Vec2 clickPosition) {
  PlaceAt(clickPosition);
  tweener = Sequence()
                .Append(ScaleTo(hand, kPressedScale, kBeatTime))
                .Append(Ripple())
                .Join(ScaleTo(hand, 1, kBeatTime))
                .Loops(kForever)
                .Play(this);
}

void HandAnim::PlayHandMoveAnim(Vec2 clickPosition, Vec2 target, Move move) {
  PlaceAt(clickPosition);
  const Vec2 end = target + kHandFromFingertip;
  if (move == Move::Slide) {
    tweener = WorldMoveTo(hand, end, kSlideTime).Loops(kForever).Play(this);
    return;
  }
  tweener = Sequence()
                .Interval(kFadeTime)
                .Call([this] { hand->SetAlpha(1); })
                .Append(Ripple())
                .Join(WorldMoveTo(hand, end, kMoveTime))
                .Append(FadeTo(hand, 0, kFadeTime))
                .Loops(kForever)
                .Play(this);
}

void GuideHand::ShowGuide() {
  GetNode().SetAlpha(0);
  GetNode().SetScale(kSmallHandScale);
  SetActive(true);
  tweener.Kill();
  tweener = FadeTo(this, kSmallHandAlpha, kFadeTime).OnComplete([this] { StartLoop(); }).Play(this);
}

void GuideHand::StartLoop() {
  // The resting place is read once, so the node must stand where it should tap before the loop
  // starts. One round takes 1.1 seconds.
  const Vec2 rest = GetNode().WorldPosition();
  tweener.Kill();
  tweener = Sequence()
                .Append(WorldMoveTo(this, rest + kSmallHandReach, kSmallStepTime))
                .Append(ScaleTo(this, kSmallHandPressed, kSmallStepTime))
                .Interval(kSmallHoldTime)
                .Append(ScaleTo(this, kSmallHandScale, kSmallStepTime))
                .Append(WorldMoveTo(this, rest, kSmallStepTime))
                .Interval(kSmallRestTime)
                .Loops(kForever)
                .Unscaled()
                .Play(this);
}

void GuideHand::StopGuide() {
  tweener.Kill();
  SetActive(false);
}

}  // namespace brisvane
