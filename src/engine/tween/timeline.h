#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// What a Tween refers to: a stretch of time that drives a value, or holds other timelines.
class Timeline {
 public:
  enum class Use { None, Played, Nested, Over };

  ~Timeline();

  double Duration() const;
  void Add(double start, std::shared_ptr<Timeline> part);
  // Neither killed nor bereft of its owner or its target.
  bool IsAlive() const;
  bool IsPlaying() const;

  // For an outermost timeline.
  void Advance();
  void KillThoseOf(const Node* node);
  // Drops the callbacks, which may hold a Tween that refers back to this.
  void Release();

  double length = 0;  // Of one round.
  double delay = 0;
  double lastAppended = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::Linear;
  std::function<float(float)> curve;
  Use use = Use::None;
  bool isSequence = false;
  bool unscaled = false;
  std::optional<Handle<Node>> target;
  Handle<const Mortal> owner;
  std::function<Progress()> begin;
  Action onUpdate;
  Action onComplete;

 private:
  struct Part {
    double start;
    std::shared_ptr<Timeline> timeline;
  };

  void Seek(double time);
  void EnterRound(int64_t wanted);
  void Show(double time);
  void ShowParts(double time);
  float EaseAt(double time) const;
  void Rewind();
  void RewindParts();
  void ForgetStarts();
  void Notify(const Action& action) const;

  std::vector<Part> parts;  // In order of their start.
  Timeline* parent = nullptr;
  Progress progress;
  double elapsed = 0;
  double partsTime = 0;
  int64_t round = -1;  // -1 before the start.
  bool finished = false;
};

}  // namespace engine
