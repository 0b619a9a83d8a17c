/*
 * Queues input events and plays them back frame by frame. The calls from Press to Type add to the
 * queue; Process clears the last frame's flags and text, then applies events in order until a
 * press, a counted release or the back key ends the frame's share. Apply passes pointer events to
 * the router, which calls the listeners at once, and records the rest for the getters. The getters
 * therefore hold one frame's state until Process runs again.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/core/rest.h"
#include "engine/core/run_state.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

struct Event {
  enum class Kind { Press, Move, Release, Wheel, Back, Text };
  Kind kind;
  Vec2 value{0, 0};
  std::string text;
};

struct FrameState {
  bool wentDown = false;
  bool wentUp = false;
  bool back = false;
  std::string typed;
};

struct State {
  std::deque<Event> queue;
  FrameState frame;
  PointerRouter router;
};
RunState<State> state;

void Apply(const Event& event) {
  Rest::Wake();
  PointerRouter& router = state->router;
  switch (event.kind) {
    case Event::Kind::Press:
      router.Press(event.value);
      state->frame.wentDown = true;
      break;
    case Event::Kind::Release:
      // Asked before Release, which clears it. A release with no press before it doesn't count,
      // and so doesn't end the frame's share of events either.
      state->frame.wentUp = router.IsDown();
      router.Release();
      break;
    case Event::Kind::Move: router.Move(event.value); break;
    case Event::Kind::Wheel: router.TurnWheel(event.value.y); break;
    case Event::Kind::Back: state->frame.back = true; break;
    case Event::Kind::Text: state->frame.typed += event.text; break;
  }
}

}  // namespace

// Converted from the stored pixel at each call, not kept in world units.
Vec2 Input::PointerPosition() { return Screen::PixelToWorld(state->router.Pixel()); }
bool Input::IsPointerDown() { return state->router.IsDown(); }
bool Input::PointerWentDown() { return state->frame.wentDown; }
bool Input::PointerWentUp() { return state->frame.wentUp; }
bool Input::BackPressed() { return state->frame.back; }
const std::string& Input::Typed() { return state->frame.typed; }

void Input::Press(Vec2 pixel) { state->queue.push_back({Event::Kind::Press, pixel}); }
void Input::Move(Vec2 pixel) { state->queue.push_back({Event::Kind::Move, pixel}); }
void Input::Release() { state->queue.push_back({Event::Kind::Release}); }
// The notches travel in y, where Apply reads them.
void Input::TurnWheel(float notches) { state->queue.push_back({Event::Kind::Wheel, {0, notches}}); }
void Input::PressBack() { state->queue.push_back({Event::Kind::Back}); }
void Input::Type(std::string_view text) {
  state->queue.push_back({Event::Kind::Text, {}, std::string(text)});
}

void Input::Process() {
  // The reference is to the stored state, so the loop below sees the flags that Apply sets.
  FrameState& frame = state->frame = {};
  // A press and release queued together take two frames: the press stops the first, and the
  // release waits for the second. Moves, wheel turns and text don't stop the loop, so several can
  // fall in one frame.
  while (!state->queue.empty() && !frame.wentDown && !frame.wentUp && !frame.back) {
    const Event event = std::move(state->queue.front());
    state->queue.pop_front();
    Apply(event);
  }
}

}  // namespace engine
