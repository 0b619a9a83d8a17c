/*
 * Scrolls by moving the content node, and reads the offset back from where that node lies. Each
 * Update does one of three things: measures velocity during a drag, approaches a goal, or coasts
 * on the velocity left over. Dragging and the wheel set these up, and paged views turn the end of
 * a drag into a goal. Offsets grow as the content moves up or left.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/settings.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are of exponential decay, per second.
constexpr float kFriction = 2.2f;
constexpr float kFrictionPastEnd = 30;
constexpr float kApproachRate = 12;
constexpr float kVelocitySmoothing = 25;

constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5f;
constexpr float kLongestStretch = 300;
constexpr float kWheelStep = 160;
constexpr float kFlingSpeed = 500;
// A page turns once it has been dragged this much of the way.
constexpr float kTurningFraction = 0.25f;

}  // namespace

void ScrollView::Configure(const Json& settings) {
  GetNode().SetTakesTaps(true);
  GetNode().SetClips(true);
  horizontal = ReadChoiceIndex(settings["axis"], {"vertical", "horizontal"}) == 1;
  paged = settings["paged"].AsBool();
  pageSize = settings["pageSize"].AsFloat();
}

void ScrollView::Created() {
  content = Find("Content");
  if (content) {
    SetOffset(0);
  } else {
    SetEnabled(false);
  }
}

void ScrollView::Disabled() {
  // Finishes a glide at once, since no Update will carry it on.
  if (goal) SetOffset(*goal);
  grabbedAt = goal = std::nullopt;
  velocity = 0;
}

float ScrollView::Offset() const {
  constexpr Vec2 kTopLeft(0, 1);
  return Along(content->LocalPosition() + content->LocalRect().At(kTopLeft) -
               GetNode().LocalRect().At(kTopLeft));
}

float ScrollView::MaxOffset() const { return std::max(Length(content->Size() - GetNode().Size()), 0.f); }

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  // Moves by the difference, so it works from wherever the content was put.
  content->SetPosition(content->Position() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

void ScrollView::JumpTo(float offset) {
  GlideTo(offset);
  // GlideTo has laid out and clamped; taking the goal back out leaves nothing to glide to.
  SetOffset(*std::exchange(goal, std::nullopt));
}

// Lays out first, since rows that were just added move the end.
void ScrollView::GlideTo(float offset) {
  GetNode().Layout();
  goal = WithinEnds(offset);
  velocity = 0;
}

float ScrollView::PageLength() const {
  return std::max(pageSize > 0 ? pageSize : Length(GetNode().Size()), 1.f);
}

int ScrollView::PageCount() const {
  // The resting distance absorbs rounding: a maximum of 800.3 with pages of 400 still gives 1 + 2
  // = 3 pages.
  return 1 + static_cast<int>(std::ceil((MaxOffset() - kRestingDistance) / PageLength()));
}

void ScrollView::JumpToPage(int index) {
  GlideToPage(index);
  JumpTo(static_cast<float>(page) * PageLength());
}

void ScrollView::GlideToPage(int index) {
  // Comes first because its layout brings the content's size up to date for PageCount.
  GlideTo(static_cast<float>(index) * PageLength());
  const int before = std::exchange(page, std::clamp(index, 0, PageCount() - 1));
  if (page != before) pageChanged.Emit(page);
}

float ScrollView::Grip(Vec2 world) const { return Along(GetNode().WorldToLocal(world)); }

void ScrollView::DragBegan(const Pointer& pointer) {
  // Measured from where the pointer was before its latest move, so that this move scrolls too.
  grabbedAt = Offset() - Grip(pointer.position - pointer.delta);
  goal.reset();
  velocity = 0;
}

void ScrollView::Dragged(const Pointer& pointer) {
  if (!grabbedAt) return;
  const float wanted = *grabbedAt + Grip(pointer.position);
  const float excess = wanted - WithinEnds(wanted);
  // Past an end the content follows at half speed at first and ever more slowly, nearing
  // kLongestStretch: an excess of 600 shows as 600 * 300 / 1200 = 150.
  SetOffset(wanted - excess + excess * kLongestStretch / (2 * kLongestStretch + std::abs(excess)));
}

void ScrollView::DragEnded(const Pointer&) {
  // Without pages the velocity is kept, and Coast carries it on.
  if (!std::exchange(grabbedAt, std::nullopt) || !paged) return;
  const float pages = Offset() / PageLength();
  const bool flung = std::abs(velocity) > kFlingSpeed;
  const bool onwards = flung ? velocity > 0 : pages > static_cast<float>(page);
  const float slack = flung ? 0 : kTurningFraction;
  // From page 1, letting go at 1.3 pages gives ceil(1.05) = 2, but at 1.2 ceil(0.95) = 1 returns.
  // A fling has no slack, so it turns the page however short the drag.
  GlideToPage(static_cast<int>(onwards ? std::ceil(pages - slack) : std::floor(pages + slack)));
}

void ScrollView::WheelTurned(float notches) {
  if (grabbedAt || notches == 0) return;
  if (!paged) {
    // Counts from the pending goal, so quick notches add up. A paged view instead ignores the
    // wheel until its glide ends.
    GlideTo(goal.value_or(Offset()) - notches * kWheelStep);
  } else if (!goal) {
    GlideToPage(page + (notches < 0 ? 1 : -1));
  }
}

void ScrollView::Update() {
  const float seconds = Clock::RealDelta();
  if (Input::PointerWentDown()) velocity = 0;
  if (!grabbedAt) {
    // Clamped again each time, as the content may have changed size since the goal was set.
    goal ? Approach(WithinEnds(*goal), seconds) : Coast(seconds);
  } else if (seconds > 0) {
    // Blends this frame's speed with the old one, so a single uneven frame does not decide a
    // fling. It needs last frame's offset, which is replaced further down.
    velocity =
        std::lerp((Offset() - lastOffset) / seconds, velocity, std::exp(-kVelocitySmoothing * seconds));
  }
  if (std::exchange(lastOffset, Offset()) != Offset()) changed.Emit();
}

void ScrollView::Coast(float seconds) {
  const bool pastEnd = std::abs(Offset() - WithinEnds(Offset())) > kRestingDistance;
  velocity *= std::exp(-(pastEnd ? kFrictionPastEnd : kFriction) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;
  SetOffset(Offset() + velocity * seconds);
  // Pulls back towards the end while the heavier friction uses up what speed is left.
  if (pastEnd) Approach(WithinEnds(Offset()), seconds);
}

void ScrollView::Approach(float offset, float seconds) {
  // Exponential, so the pace does not depend on the frame rate: 0.1 seconds leave about 30 of a
  // distance of 100.
  const float left = (Offset() - offset) * std::exp(-kApproachRate * seconds);
  const bool arrived = std::abs(left) <= kRestingDistance;
  SetOffset(arrived ? offset : offset + left);
  if (arrived) goal.reset();
}

}  // namespace engine
