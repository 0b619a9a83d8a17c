/*
 * Follows one pointer from press to release and tells the nodes' components about it. Press fixes
 * the node that hears the tap and the one that would hear a drag; Move updates the hovered chain
 * and may start the drag; Release settles click or drag end and clears the hover. Locate has to
 * run before these sends, since it fills the `pointer` that they pass on. Nodes are kept as
 * handles between events.
 */
#include "engine/input/pointer_router.h"

#include "engine/scene/screen.h"
#include "engine/scene/stage_view.h"

namespace engine {
namespace {

// Moving exactly this far from the press is still a tap; a drag needs more.
constexpr float kDragThreshold = 0.24f;  // World units.

template <class Listener>
Listener* AsListening(Component& component) {
  return component.IsRunning() ? dynamic_cast<Listener*>(&component) : nullptr;
}

template <class Listener>
Node* NearestListening(Node* node) {
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      if (AsListening<Listener>(*component)) return node;
    }
  }
  return nullptr;
}

// The argument's type is taken from the method alone, so what is passed converts to it.
template <class Listener, class Argument>
void Send(Handle<Node> node, void (Listener::*method)(Argument), std::type_identity_t<Argument> argument) {
  // The handle and the count are checked anew at each step, as a listener may remove the node or
  // change its components.
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    if (auto* listener = AsListening<Listener>(*node->Components()[i])) {
      RunContained([&] { (listener->*method)(argument); });
    }
  }
}

}  // namespace

Node* PointerRouter::TapReceiver(Node* hit) { return NearestListening<PointerListener>(hit); }

void PointerRouter::Locate(Vec2 at) {
  pixel = at;
  const Vec2 position = Screen::PixelToWorld(at);
  pointer.delta = position - std::exchange(pointer.position, position);
  pointer.hit = StageView().HitTest(at);
}

void PointerRouter::Hover(Node* over) {
  // The chain runs from the hit node up to the root. Nodes in both chains hear nothing, exits come
  // before enters, and a null `over` exits them all.
  std::vector<Handle<Node>> now;
  for (; over; over = over->Parent()) now.emplace_back(over);
  const auto before = std::exchange(hovered, now);
  for (const auto& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node, &PointerListener::PointerExit, pointer);
  }
  for (const auto& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node, &PointerListener::PointerEnter, pointer);
  }
}

void PointerRouter::Press(Vec2 at) {
  // A second press without a release first finishes the earlier one.
  Release();
  Locate(at);
  down = true;
  pointer.pressPosition = pointer.position;
  // The jump to the place of the press is not a movement.
  pointer.delta = {0, 0};
  pressed = TapReceiver(pointer.hit.Get());
  dragTarget = NearestListening<DragListener>(pointer.hit.Get());
  Hover(pointer.hit.Get());
  Send(pressed, &PointerListener::PointerDown, pointer);
}

void PointerRouter::Move(Vec2 to) {
  // With the pointer up there is no hit test or hover; the pixel is kept for TurnWheel.
  if (!down) {
    pixel = to;
    return;
  }
  Locate(to);
  Hover(pointer.hit.Get());
  if (!dragging && dragTarget && glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold)
    BeginDrag();
  if (dragging) Send(dragTarget, &DragListener::Dragged, pointer);
}

void PointerRouter::BeginDrag() {
  dragging = true;
  // Clearing `pressed` keeps Release from sending a second PointerUp. If the drag target is the
  // pressed node itself, it hears PointerUp at the release instead.
  if (pressed != dragTarget) Send(std::exchange(pressed, nullptr), &PointerListener::PointerUp, pointer);
  Send(dragTarget, &DragListener::DragBegan, pointer);
}

void PointerRouter::Release() {
  // `down` is cleared before any listener runs, so a nested Release does nothing.
  if (!std::exchange(down, false)) return;
  Locate(pixel);
  // Settled before PointerUp is sent, since its listener may change what lies under the pointer.
  const bool clicked = !dragging && pressed == TapReceiver(pointer.hit.Get());
  Send(pressed, &PointerListener::PointerUp, pointer);
  if (clicked) Send(pressed, &PointerListener::PointerClick, pointer);
  if (std::exchange(dragging, false)) Send(dragTarget, &DragListener::DragEnded, pointer);
  Hover(nullptr);
}

void PointerRouter::TurnWheel(float notches) {
  Send(NearestListening<DragListener>(StageView().HitTest(pixel)), &DragListener::WheelTurned, notches);
}

}  // namespace engine
