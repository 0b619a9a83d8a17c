// A tween is built inert, and then either played or placed in a sequence; see docs/motion.md.
//
//   tweener = Sequence().Append(ScaleTo(tile, 1.1f, 0.1f)).Join(FadeTo(tile, 0, 0.2f)).Play(this);
#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace engine {

inline constexpr int kForever = -1;

enum class Loop {
  Restart,
  Yoyo,
  Incremental,  // Each round goes on from where the last one ended.
};

class Timeline;

// Refers to one change over time, or to a sequence of them. Copies refer to the same one, dropping
// them does not stop it, and every call is harmless on an empty one.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Timeline> shared) : timeline(std::move(shared)) {}

  // Out-quad unless set; linear for a sequence.
  Tween With(Ease ease) const;
  Tween With(Ease ease, float overshoot) const;
  Tween With(std::function<float(float)> curve) const;
  // Waited once, before the first round.
  Tween Delay(float seconds) const;
  // 0 and 1 both play once.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  // Ignores the time scale. Whatever is nested follows the outermost sequence's clock.
  Tween Unscaled() const;
  // These replace an earlier callback, and may be given none.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // ---- For a sequence. Give a part its delay and its loops before adding it.
  Tween Append(const Tween& part) const;
  // Starts together with what was last appended.
  Tween Join(const Tween& part) const;
  Tween Insert(float time, const Tween& part) const;
  Tween Interval(float seconds) const;
  Tween Call(Action action) const;
  Tween InsertCall(float time, Action action) const;

  // Runs from the next tween step on, until it ends or `owner` is gone.
  Tween Play(const Mortal* owner) const;
  Tween Play(const Mortal& owner) const { return Play(&owner); }
  template <class T>
  Tween Play(const Handle<T>& owner) const {
    return Play(owner.Get());
  }

  // Stops where it is, without completing.
  void Kill() const;
  // Already false in its own completion callback.
  bool IsPlaying() const;
  // With its delay and all its loops.
  float Duration() const;

 private:
  std::shared_ptr<Timeline> timeline;
};

[[nodiscard]] Tween Sequence();

// Takes the eased progress, from 0 to 1; an overshooting ease or an incremental loop goes beyond.
using Progress = std::function<void(float)>;

// A tween of your own. `begin` runs when it starts, to read the start values; neither it nor what it
// returns is called once the target is gone.
[[nodiscard]] Tween Drive(NodeRef target, float seconds, std::function<Progress(Node&)> begin);

[[nodiscard]] Tween NumberTo(float from, float to, float seconds, std::function<void(float)> show);
[[nodiscard]] Tween CountTo(int from, int to, float seconds, std::function<void(int)> show);

// Kills every tween that changes this node. A sequence goes on without those parts.
void KillTweens(NodeRef target);

// The tweens' step of a frame, for App.
void StepTweens();

}  // namespace engine
