#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Slides its node in from the side "direction", with an overshoot, and out again. It starts out.
class MoveAnimation : public Component {
 public:
  enum class Direction { Left, Right, Bottom, Top };

  void Show();
  // A Show before the slide ends drops the callback.
  void Dismiss(Action callback = nullptr);

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  bool IsHorizontal() const { return direction == Direction::Left || direction == Direction::Right; }
  // `outwards` is measured from the shown place towards the node's side of the screen.
  float Coordinate(float outwards) const;
  Tween SlideTo(float outwards, float seconds);

  Direction direction = Direction::Left;
  float length = 190;
  float distance = 30;
  float delayTime = 0.4f;
  float originValue = 0;
  Tween sequence;
};

}  // namespace brisvane
