// Tweens of a node's place and fade. Each reads its start value when it starts.
#pragma once

#include "engine/tween/tween.h"

namespace engine {

// The anchored position, as Node::Position gives it.
[[nodiscard]] Tween MoveTo(NodeRef node, Vec2 position, float seconds);
[[nodiscard]] Tween MoveXTo(NodeRef node, float x, float seconds);
[[nodiscard]] Tween MoveYTo(NodeRef node, float y, float seconds);
[[nodiscard]] Tween MoveBy(NodeRef node, Vec2 offset, float seconds);

// From the parent's pivot.
[[nodiscard]] Tween LocalMoveTo(NodeRef node, Vec2 position, float seconds);
[[nodiscard]] Tween LocalMoveXTo(NodeRef node, float x, float seconds);
[[nodiscard]] Tween LocalMoveYTo(NodeRef node, float y, float seconds);

// In world units.
[[nodiscard]] Tween WorldMoveTo(NodeRef node, Vec2 position, float seconds);
[[nodiscard]] Tween WorldMoveXTo(NodeRef node, float x, float seconds);
[[nodiscard]] Tween WorldMoveYTo(NodeRef node, float y, float seconds);

[[nodiscard]] Tween ScaleTo(NodeRef node, float scale, float seconds);
[[nodiscard]] Tween ScaleTo(NodeRef node, Vec2 scale, float seconds);
[[nodiscard]] Tween ScaleXTo(NodeRef node, float x, float seconds);
[[nodiscard]] Tween ScaleYTo(NodeRef node, float y, float seconds);
[[nodiscard]] Tween ResizeTo(NodeRef node, Vec2 size, float seconds);

// Degrees counter-clockwise. RotateTo takes the shortest way; the other two go past 360.
[[nodiscard]] Tween RotateTo(NodeRef node, float degrees, float seconds);
[[nodiscard]] Tween RotateBy(NodeRef node, float degrees, float seconds);
[[nodiscard]] Tween SpinTo(NodeRef node, float degrees, float seconds);
// About the x and y axes: {0, 180} flips a card.
[[nodiscard]] Tween TurnTo(NodeRef node, Vec2 degrees, float seconds);

// The node with everything below it.
[[nodiscard]] Tween FadeTo(NodeRef node, float alpha, float seconds);

}  // namespace engine
