/*
 * Derives placement from anchors, pivot, offset and scale, climbing the parents on each call, so a
 * change above shows at once. Canvas units are the common space; the world functions divide or
 * multiply by kUnitsPerWorldUnit at the edge.
 */
#include "engine/scene/node.h"
#include "engine/scene/screen.h"

namespace engine {

Vec2 Node::LocalPosition() const { return AnchorIn(ParentRect()) + position; }
void Node::SetLocalPosition(Vec2 value) { position = value - AnchorIn(ParentRect()); }

Vec2 Node::WorldPosition() const { return LocalToWorld({0, 0}); }

void Node::SetWorldPosition(Vec2 value) {
  // Below a parent of scale 0 every position is the same place.
  if (parent && !parent->ToCanvas().IsFlat()) SetLocalPosition(parent->WorldToLocal(value));
}

// With equal anchors the parent's size has no influence, which saves the climb.
Vec2 Node::Size() const { return anchorLow == anchorHigh ? extraSize : SizeIn(ParentRect()); }

// Stores only what the anchors do not span: 150 wide in a parent of 200 with anchors 0 and 1 is
// kept as -50.
void Node::SetSize(Vec2 value) { extraSize = value - ParentRect().Size() * (anchorHigh - anchorLow); }

// The extra size stays, so the node's size may change; set the size afterwards.
void Node::SetAnchors(Vec2 low, Vec2 high) {
  anchorLow = low;
  anchorHigh = high;
}

Affine Node::ToParent(const Rect& parentRect) const {
  Vec2 seenScale = scale;
  // Swapped because a turn about the y axis narrows the width: 60 degrees halves it.
  if (turn != Vec2(0)) seenScale *= glm::cos(glm::radians(Vec2(turn.y, turn.x)));
  return Affine::Of(AnchorIn(parentRect) + position, rotation, seenScale);
}

Affine Node::ToCanvas() const { return parent ? parent->ToCanvas() * ToParent(ParentRect()) : Affine(); }

Vec2 Node::LocalToWorld(Vec2 point) const { return ToCanvas().Apply(point) / kUnitsPerWorldUnit; }
Vec2 Node::WorldToLocal(Vec2 point) const { return ToCanvas().Inverse().Apply(point * kUnitsPerWorldUnit); }

// By index, since arranging may add children.
void Node::Layout() {
  // Children go first, so a component here can arrange by their finished sizes.
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i]->active) children[i]->Layout();
  }
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.enabled) RunContained([&] { component.Arrange(); });
  }
}

}  // namespace engine
