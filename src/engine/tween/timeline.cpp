/*
 * Plays a tree of timelines by absolute time. The outermost one adds up frame lengths and seeks to
 * the sum; Seek finds the round, and Show either hands eased progress to the callback or passes
 * the time on to the parts, which seek in turn. A timeline's `round` and `finished` record what
 * has been played, so that ends fire once and time may also run backwards. A part lives only as
 * long as all that hold it.
 */
#include "engine/tween/timeline.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Sums of frame lengths fall a hair short of the round figure that a caller asked for.
constexpr double kTolerance = 1e-5;
constexpr double kEndless = std::numeric_limits<double>::infinity();

}  // namespace

Timeline::~Timeline() {
  // A Tween elsewhere may keep a part alive longer than its sequence, and `parent` is a plain
  // pointer.
  for (const Part& part : parts) part.timeline->parent = nullptr;
  if (use != Use::None) return;
  Log::Error("A tween{} was built but never played", target && *target ? " of " + (*target)->Path() : "");
}

double Timeline::Duration() const { return loops == kForever ? kEndless : delay + length * loops; }

void Timeline::Add(double start, std::shared_ptr<Timeline> part) {
  length = std::max(length, start + part->Duration());
  part->parent = this;
  const auto firstMove = [](const Part& other) { return other.start + other.timeline->delay; };
  // Sorted by start plus delay, with ties in the order they were added. Both this place and the
  // length are worked out once, here.
  const auto place = std::ranges::upper_bound(parts, start + part->delay + kTolerance, {}, firstMove);
  parts.insert(place, {start, std::move(part)});
}

bool Timeline::IsAlive() const {
  if (use == Use::Over || (target && !*target)) return false;
  return parent ? parent->IsAlive() : static_cast<bool>(owner);
}

bool Timeline::IsPlaying() const { return IsAlive() && !finished; }

void Timeline::Advance() {
  elapsed += unscaled ? Clock::RealDelta() : Clock::Delta();
  Seek(elapsed);
}

// Any callback may kill anything, so life is checked again after each.
void Timeline::Seek(double time) {
  const bool atEnd = time >= Duration() - kTolerance;
  if (atEnd && finished) return;
  time -= delay;
  if (time < -kTolerance) return Rewind();
  if (!IsAlive()) return;
  finished = false;
  // A timeline of no length that loops forever has no end to reach, and moves on one round per
  // call.
  if (atEnd || length <= 0) {
    EnterRound(atEnd ? loops - 1 : round + 1);
    Show(length);
  } else {
    EnterRound(static_cast<int64_t>(time / length));
    // In round 0 the product is skipped, because an endless length would make it 0 * infinity,
    // which is not a number.
    Show(round == 0 ? time : time - static_cast<double>(round) * length);
  }
  Notify(onUpdate);
  finished = atEnd;
  if (atEnd) Notify(onComplete);
}

// Every round that a long frame passes over is played out, so that no call is lost.
void Timeline::EnterRound(int64_t wanted) {
  if (begin && !progress) RunContained([this] { progress = begin(); });
  round = std::clamp<int64_t>(round, 0, std::max<int64_t>(wanted, 0));
  // With length 1, a frame that goes from 0.5 to 2.3 shows the end of rounds 0 and 1, and Seek
  // then shows 0.3 of round 2. An odd yoyo round runs back from the end, so its parts are not
  // rewound.
  while (round < wanted && IsAlive()) {
    Show(length);
    ++round;
    if (loop == Loop::Incremental) {
      ForgetStarts();
    } else if (loop == Loop::Restart || round % 2 == 0) {
      RewindParts();
    }
  }
}

float Timeline::EaseAt(double time) const {
  const float fraction = length > 0 ? std::clamp(static_cast<float>(time / length), 0.f, 1.f) : 1;
  return curve ? curve(fraction) : Eased(ease, fraction);
}

void Timeline::Show(double time) {
  if (loop == Loop::Yoyo && round % 2 == 1) time = length - time;
  if (isSequence) {
    // The end is passed on exactly, since the float product might miss it, and an endless length
    // can't be scaled.
    const bool isEased = (curve || ease != Ease::Linear) && time < length && length != kEndless;
    ShowParts(isEased ? std::max(EaseAt(time) * length, 0.0) : time);
  } else if (progress && IsAlive()) {
    const float roundsBehind = loop == Loop::Incremental ? static_cast<float>(round) : 0;
    RunContained([&] { progress(roundsBehind + EaseAt(time)); });
  }
}

// Backwards the later parts go first, so that the earlier ones have the last word. By index, since a
// call may add parts.
void Timeline::ShowParts(double time) {
  const bool forwards = time >= std::exchange(partsTime, time);
  for (size_t i = 0; i < parts.size(); ++i) {
    const Part& part = parts[forwards ? i : parts.size() - 1 - i];
    part.timeline->Seek(time - part.start);
  }
}

void Timeline::Rewind() {
  // Not begun, or rewound already, so there is nothing to put back.
  if (round < 0) return;
  round = -1;
  finished = false;
  RewindParts();
  if (progress && IsAlive()) RunContained([this] { progress(0); });
}

void Timeline::RewindParts() {
  partsTime = 0;
  for (size_t i = parts.size(); i-- > 0;) parts[i].timeline->Rewind();
}

// Unlike a rewind this leaves the values where they are. With `progress` gone, `begin` runs again
// and reads its start from there.
void Timeline::ForgetStarts() {
  partsTime = 0;
  for (const Part& part : parts) {
    part.timeline->round = -1;
    part.timeline->finished = false;
    part.timeline->progress = nullptr;
    part.timeline->ForgetStarts();
  }
}

// Runs a copy, since the callback may replace itself.
void Timeline::Notify(const Action& action) const {
  if (action && IsAlive()) RunContained(Action(action));
}

void Timeline::KillThoseOf(const Node* node) {
  if (target && *target == node) use = Use::Over;
  for (const Part& part : parts) part.timeline->KillThoseOf(node);
}

void Timeline::Release() {
  use = Use::Over;
  curve = nullptr;
  begin = nullptr;
  progress = nullptr;
  onUpdate = onComplete = nullptr;
  for (const Part& part : parts) part.timeline->Release();
}

}  // namespace engine
