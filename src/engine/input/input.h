#pragma once

#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

// One pointer, the back key and typing.
class Input {
 public:
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';

  // This frame's state. The position is in world units.
  static Vec2 PointerPosition();
  static bool IsPointerDown();
  static bool PointerWentDown();
  static bool PointerWentUp();
  static bool BackPressed();
  // UTF-8, with kBackspace and kEnter among it.
  static const std::string& Typed();

  // For the window and the driver, in pixels. Events queue up for the next frame; no frame sees
  // more than one press or release, so that even the quickest tap is down for a frame.
  static void Press(Vec2 pixel);
  static void Move(Vec2 pixel);
  static void Release();
  static void TurnWheel(float notches);
  static void PressBack();
  static void Type(std::string_view text);

  static void Process();
};

}  // namespace engine
