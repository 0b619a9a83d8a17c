/*
 * Builds tweens that carry one property of a node from its present value to another. The public
 * functions pick a pair of accessors and pass it to To, By, AxisTo or Between, which give Drive a
 * function that reads the start from the node and returns the step for a progress t. The end of To
 * is fixed when the tween is made, while By works out its end from the start it finds.
 */
#include "engine/tween/node_tweens.h"

namespace engine {
namespace {

// Both accessors must use the same measure, since what get returns is changed and given back to
// set.
template <class Value>
struct Property {
  Value (Node::*get)() const;
  void (Node::*set)(Value);
};

constexpr Property<Vec2> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec2> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec2> kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property<Vec2> kScale{&Node::Scale, &Node::SetScale};
constexpr Property<Vec2> kSize{&Node::Size, &Node::SetSize};
constexpr Property<Vec2> kTurn{&Node::Turn, &Node::SetTurn};
constexpr Property<float> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<float> kAlpha{&Node::Alpha, &Node::SetAlpha};

constexpr int kX = 0, kY = 1;
constexpr float kFullTurn = 360;

// `ends` gives the first and the last value for the value found at the start.
template <class Value, class Ends>
Tween Between(NodeRef target, Property<Value> property, float seconds, Ends ends) {
  return Drive(target, seconds, [property, ends](Node& node) -> Progress {
    // The step holds the node by reference, so it must not be called once the node is gone. At t
    // == 1 the end value itself is set, because adding the scaled difference could miss it by
    // rounding; a t past 1 runs on beyond the end.
    return [&node, property, range = ends((node.*property.get)())](float t) {
      (node.*property.set)(t == 1 ? range.second : range.first + (range.second - range.first) * t);
    };
  });
}

template <class Value>
Tween To(NodeRef target, Property<Value> property, Value end, float seconds) {
  return Between(target, property, seconds, [end](Value start) { return std::pair(start, end); });
}

template <class Value>
Tween By(NodeRef target, Property<Value> property, Value change, float seconds) {
  return Between(target, property, seconds,
                 [change](Value start) { return std::pair(start, start + change); });
}

// Leaves the other axis to whoever else moves it.
Tween AxisTo(NodeRef target, Property<Vec2> property, int axis, float end, float seconds) {
  return Drive(target, seconds, [=](Node& node) -> Progress {
    return [=, &node, start = (node.*property.get)()[axis]](float t) {
      // Both axes are read afresh at every step, so a tween of x and one of y can run on the same
      // node. Writing back a remembered value would undo the other's work.
      Vec2 value = (node.*property.get)();
      // std::lerp gives exactly the end at t = 1, so that moment needs no case of its own.
      value[axis] = std::lerp(start, end, t);
      (node.*property.set)(value);
    };
  });
}

}  // namespace

Tween MoveTo(NodeRef node, Vec2 position, float seconds) { return To(node, kPosition, position, seconds); }
Tween MoveXTo(NodeRef node, float x, float seconds) { return AxisTo(node, kPosition, kX, x, seconds); }
Tween MoveYTo(NodeRef node, float y, float seconds) { return AxisTo(node, kPosition, kY, y, seconds); }
Tween MoveBy(NodeRef node, Vec2 offset, float seconds) { return By(node, kPosition, offset, seconds); }

Tween LocalMoveTo(NodeRef node, Vec2 position, float seconds) {
  return To(node, kLocalPosition, position, seconds);
}
Tween LocalMoveXTo(NodeRef node, float x, float seconds) {
  return AxisTo(node, kLocalPosition, kX, x, seconds);
}
Tween LocalMoveYTo(NodeRef node, float y, float seconds) {
  return AxisTo(node, kLocalPosition, kY, y, seconds);
}

Tween WorldMoveTo(NodeRef node, Vec2 position, float seconds) {
  return To(node, kWorldPosition, position, seconds);
}
Tween WorldMoveXTo(NodeRef node, float x, float seconds) {
  return AxisTo(node, kWorldPosition, kX, x, seconds);
}
Tween WorldMoveYTo(NodeRef node, float y, float seconds) {
  return AxisTo(node, kWorldPosition, kY, y, seconds);
}

Tween ScaleTo(NodeRef node, float scale, float seconds) { return ScaleTo(node, Vec2(scale), seconds); }
Tween ScaleTo(NodeRef node, Vec2 scale, float seconds) { return To(node, kScale, scale, seconds); }
Tween ScaleXTo(NodeRef node, float x, float seconds) { return AxisTo(node, kScale, kX, x, seconds); }
Tween ScaleYTo(NodeRef node, float y, float seconds) { return AxisTo(node, kScale, kY, y, seconds); }
Tween ResizeTo(NodeRef node, Vec2 size, float seconds) { return To(node, kSize, size, seconds); }

// The start is moved by whole turns, so that the node ends on the very figure that was asked for.
Tween RotateTo(NodeRef node, float degrees, float seconds) {
  return Between(node, kRotation, seconds, [degrees](float start) {
    // The remainder is the shortest way round: from 350 to 10 it is 20, so the node turns from -10
    // to 10 and not back through 340 degrees.
    return std::pair(degrees - std::remainder(degrees - start, kFullTurn), degrees);
  });
}

Tween RotateBy(NodeRef node, float degrees, float seconds) { return By(node, kRotation, degrees, seconds); }
// The start is not moved here, so 0 to 720 makes two whole turns, and 350 to 10 goes back by 340.
Tween SpinTo(NodeRef node, float degrees, float seconds) { return To(node, kRotation, degrees, seconds); }
Tween TurnTo(NodeRef node, Vec2 degrees, float seconds) { return To(node, kTurn, degrees, seconds); }

Tween FadeTo(NodeRef node, float alpha, float seconds) { return To(node, kAlpha, alpha, seconds); }

}  // namespace engine
