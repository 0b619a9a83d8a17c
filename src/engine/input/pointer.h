// A component hears the pointer by also deriving from one of these. Its node, or one below it, must
// take taps: an event goes to the nearest listening node at or above the one that was hit.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// Places are in world units.
struct Pointer {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};
  Handle<Node> hit;  // What is under the pointer now.
};

class PointerListener {
 public:
  virtual void PointerDown(const Pointer&) {}
  // For the node that was pressed, wherever the pointer is now; early when a drag takes over.
  virtual void PointerUp(const Pointer&) {}
  virtual void PointerClick(const Pointer&) {}
  // Only while the pointer is down, as with a finger; for every listener at or above the hit.
  virtual void PointerEnter(const Pointer&) {}
  virtual void PointerExit(const Pointer&) {}

 protected:
  ~PointerListener() = default;
};

class DragListener {
 public:
  virtual void DragBegan(const Pointer&) {}
  virtual void Dragged(const Pointer&) {}
  virtual void DragEnded(const Pointer&) {}
  // Notches of a mouse wheel; positive is away from the player.
  virtual void WheelTurned(float /*notches*/) {}

 protected:
  ~DragListener() = default;
};

}  // namespace engine
