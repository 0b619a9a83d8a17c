#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The bouncing arrow that invites the next tap.
class ArrowTip final : public Component {
 public:
  void PlayAnim();
  void StopAnim();

 private:
  Tween tweener;
};

// A hand and the ring round its fingertip: Guide/Hand. Positions are the fingertip's, in world units.
class HandAnim final : public Component {
 public:
  // Also stops it.
  void SetActive(bool value);
  void PlayHandClickAnim(Vec2 clickPosition);
  // From the click to the target, again and again. A beckon ripples the ring as it sets off and
  // fades on arrival; a slide, slower, does neither.
  enum class Move { Beckon, Slide };
  void PlayHandMoveAnim(Vec2 clickPosition, Vec2 target, Move move = Move::Beckon);

 private:
  void Created() override;
  void PlaceAt(Vec2 clickPosition);
  Tween Ripple() const;

  Handle<Node> hand;
  Handle<Node> halo;
  Tween tweener;
};

// A hand that taps where it stands.
class GuideHand final : public Component {
 public:
  void ShowGuide();
  void StartLoop();
  void StopGuide();
  void Dispose() { tweener.Kill(); }

 private:
  Tween tweener;
};

}  // namespace brisvane
