#pragma once

#include "engine/animation/animator.h"
#include "frame/prelude.h"

namespace brisvane {

// Comma, on her thread. Tapped, she climbs it; tapped again, she leaves along the ceiling.
// Her three points and her thread are her siblings.
class Spider : public Component, public PointerListener {
 public:
  // A move under way goes on, and still arrives.
  void Reset();

 private:
  enum class State { Hanging, AtTop, Gone };

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Update() override;
  void PointerDown(const Pointer&) override;
  void CrawlTo(const Node& target, State arrival);

  Handle<Node> moveToTrans;
  Handle<Node> moveFromTrans;
  Handle<Node> moveOverTrans;
  Handle<Animator> ani;
  Handle<Node> SpiderLine;
  bool OnMove = false;
  State state = State::Hanging;
};

}  // namespace brisvane
