#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace engine {

// Turns presses, moves and releases into the calls of pointer.h.
class PointerRouter {
 public:
  void Press(Vec2 at);
  void Move(Vec2 to);
  void Release();
  void TurnWheel(float notches);

  bool IsDown() const { return down; }
  Vec2 Pixel() const { return pixel; }

  // The node whose listeners hear a tap that hits `hit`, if any.
  static Node* TapReceiver(Node* hit);

 private:
  void Locate(Vec2 at);
  void Hover(Node* over);
  void BeginDrag();

  Pointer pointer;
  Vec2 pixel{0, 0};
  bool down = false;
  bool dragging = false;
  Handle<Node> pressed;
  Handle<Node> dragTarget;
  std::vector<Handle<Node>> hovered;
};

}  // namespace engine
