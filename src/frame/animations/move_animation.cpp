/*
 * Moves the node along one axis, with places measured outwards from where it was laid out. Created
 * puts it out of place, Show brings it in and Dismiss takes it out, each ending the slide before
 * it.
 */
#include "frame/animations/move_animation.h"

namespace brisvane {

REGISTER_COMPONENT(MoveAnimation);

void MoveAnimation::Configure(const Json& settings) {
  // The names stand in the order of the enumerators.
  direction = ReadChoice<Direction>(settings["direction"], {"left", "right", "bottom", "top"});
  length = settings["length"].AsFloat(length);
  distance = settings["distance"].AsFloat(distance);
  delayTime = settings["delayTime"].AsFloat(delayTime);
}

void MoveAnimation::Created() {
  Node& node = GetNode();
  // Has to be read before the next line moves the node away.
  originValue = IsHorizontal() ? node.Position().x : node.Position().y;
  IsHorizontal() ? node.SetX(Coordinate(length)) : node.SetY(Coordinate(length));
}

// With an origin of 100, 190 outwards is -90 for Left and 290 for Right.
float MoveAnimation::Coordinate(float outwards) const {
  return originValue +
         (direction == Direction::Left || direction == Direction::Bottom ? -outwards : outwards);
}

Tween MoveAnimation::SlideTo(float outwards, float seconds) {
  return (IsHorizontal() ? MoveXTo : MoveYTo)(this, Coordinate(outwards), seconds);
}

void MoveAnimation::Show() {
  sequence.Kill();
  // The slide of no time puts the node outside first, wherever an earlier slide left it. By
  // default it then goes 30 too far in 0.2 seconds, 10 back outwards in 0.1 and to rest in 0.1,
  // which adds up to delayTime.
  sequence = Sequence()
                 .Append(SlideTo(length, 0))
                 .Append(SlideTo(-distance, delayTime / 2).With(Ease::OutQuart))
                 .Append(SlideTo(distance / 3, delayTime / 4).With(Ease::InOutCubic))
                 .Append(SlideTo(0, delayTime / 4).With(Ease::InQuad))
                 .Play(this);
}

void MoveAnimation::Dismiss(Action callback) {
  sequence.Kill();
  sequence = SlideTo(length, delayTime).OnComplete(std::move(callback)).Play(this);
}

}  // namespace brisvane
