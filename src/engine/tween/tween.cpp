/*
 * Builds timelines through the Tween handle and runs those that were played. A timeline starts
 * unused and is claimed once, either by Play, which puts it in the player's list, or by a
 * sequence, which then drives it. StepTweens advances the list once per call, and afterwards drops
 * and releases what has ended, was killed or lost its owner. The builder calls change the shared
 * timeline itself and return the same handle, so they can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/tween/timeline.h"

namespace engine {
namespace {

struct Player {
  // Callbacks may hold Tweens that refer back to their own timeline, and such a ring would not
  // free itself.
  ~Player() {
    for (const auto& timeline : playing) timeline->Release();
  }
  std::vector<std::shared_ptr<Timeline>> playing;
};
RunState<Player> player;

// False for a timeline that was killed, or that is in use already.
bool Claim(Timeline& timeline, Timeline::Use use) {
  if (timeline.use == Timeline::Use::None) {
    timeline.use = use;
    return true;
  }
  // A tween killed before its use is turned down without a message.
  if (timeline.use != Timeline::Use::Over) Log::Error("A tween can be played or put in a sequence only once");
  return false;
}

std::shared_ptr<Timeline> Change(float seconds, std::function<Progress()> begin) {
  auto timeline = std::make_shared<Timeline>();
  timeline->length = std::max(seconds, 0.f);
  timeline->ease = Ease::OutQuad;
  timeline->begin = std::move(begin);
  return timeline;
}

Tween Pause(float seconds) { return Tween(Change(seconds, nullptr)); }

void Nest(Timeline& sequence, double start, const std::shared_ptr<Timeline>& part) {
  if (!sequence.isSequence || part.get() == &sequence) {
    Log::Error("Only a sequence can hold other tweens");
  } else if (part && Claim(*part, Timeline::Use::Nested)) {
    sequence.Add(start, part);
  }
}

}  // namespace

Tween Tween::With(Ease ease) const {
  if (timeline) timeline->ease = ease;
  // Clears the curve, which would otherwise win over the ease.
  return With(nullptr);
}

Tween Tween::With(Ease ease, float overshoot) const {
  return With([ease, overshoot](float fraction) { return Eased(ease, fraction, overshoot); });
}

Tween Tween::With(std::function<float(float)> curve) const {
  if (timeline) timeline->curve = std::move(curve);
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (timeline) timeline->delay = std::max(seconds, 0.f);
  return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
  if (timeline) {
    timeline->loops = count < 0 ? kForever : std::max(count, 1);
    timeline->loop = loop;
  }
  return *this;
}

Tween Tween::Unscaled() const {
  if (timeline) timeline->unscaled = true;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (timeline) timeline->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (timeline) timeline->onComplete = std::move(action);
  return *this;
}

Tween Tween::Append(const Tween& part) const {
  // The new part starts where the longest one so far ends. Append 0.1 s, Join 0.2 s, Append again:
  // the starts are 0, 0 and 0.2. The start is kept for later Joins; Insert leaves it alone.
  if (timeline) timeline->lastAppended = timeline->length;
  return Join(part);
}

Tween Tween::Join(const Tween& part) const {
  if (timeline) Nest(*timeline, timeline->lastAppended, part.timeline);
  return *this;
}

Tween Tween::Insert(float time, const Tween& part) const {
  if (timeline) Nest(*timeline, std::max(time, 0.f), part.timeline);
  return *this;
}

Tween Tween::Interval(float seconds) const { return Append(Pause(seconds)); }
// A pause of no length completes as soon as time reaches it, and again in a later round once it
// has been rewound.
Tween Tween::Call(Action action) const { return Append(Pause(0).OnComplete(std::move(action))); }

Tween Tween::InsertCall(float time, Action action) const {
  return Insert(time, Pause(0).OnComplete(std::move(action)));
}

Tween Tween::Play(const Mortal* owner) const {
  if (timeline && Claim(*timeline, Timeline::Use::Played)) {
    timeline->owner = owner;
    player->playing.push_back(timeline);
  }
  return *this;
}

void Tween::Kill() const {
  // Just a mark, so a callback may kill the very tween that is calling it. The callbacks are
  // dropped at the end of the next step.
  if (timeline) timeline->use = Timeline::Use::Over;
}

bool Tween::IsPlaying() const { return timeline && timeline->IsPlaying(); }
float Tween::Duration() const { return timeline ? static_cast<float>(timeline->Duration()) : 0; }

Tween Sequence() {
  auto timeline = std::make_shared<Timeline>();
  timeline->isSequence = true;
  return Tween(std::move(timeline));
}

Tween Drive(NodeRef target, float seconds, std::function<Progress(Node&)> begin) {
  auto timeline = Change(seconds, [target, begin = std::move(begin)] { return begin(*target); });
  timeline->target = target;
  return Tween(std::move(timeline));
}

Tween NumberTo(float from, float to, float seconds, std::function<void(float)> show) {
  const Progress progress = [from, to, show = std::move(show)](float t) { show(std::lerp(from, to, t)); };
  // There is no start value to read and no target, so KillTweens does not reach these; they stop
  // with their owner or by Kill.
  return Tween(Change(seconds, [progress] { return progress; }));
}

Tween CountTo(int from, int to, float seconds, std::function<void(int)> show) {
  return NumberTo(0, 1, seconds, [from, to, show = std::move(show)](float t) {
    // With whole-number ends std::lerp works in double, so large counts keep their last digits.
    // From 0 to 10, t = 0.26 shows 3.
    show(static_cast<int>(std::lround(std::lerp(from, to, t))));
  });
}

void KillTweens(NodeRef target) {
  for (const auto& timeline : player->playing) timeline->KillThoseOf(target.Get());
}

// Tweens played meanwhile are appended, and wait for the next step.
void StepTweens() {
  auto& playing = player->playing;
  // By index and up to the old count, since a callback may call Play and so move the vector's
  // storage.
  for (size_t i = 0, count = playing.size(); i < count; ++i) {
    if (playing[i]->IsPlaying()) playing[i]->Advance();
  }
  // Released after the list is whole again, because dropping a callback can destroy what it holds,
  // and that may play or kill tweens.
  std::vector<std::shared_ptr<Timeline>> over;
  for (auto& timeline : playing) {
    if (!timeline->IsPlaying()) over.push_back(std::move(timeline));
  }
  std::erase(playing, nullptr);
  for (const auto& timeline : over) timeline->Release();
}

}  // namespace engine
