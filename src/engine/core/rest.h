#pragma once

namespace engine {

// Decorations that loop for ever come to rest once the player has left the game alone for a while,
// so that a still window draws nothing. Input, a resize or a scene change wakes them.
class Rest {
 public:
  // Long enough that nobody watching notices the scene settle.
  static constexpr double kAfterSeconds = 20;

  static void Wake();
  static bool Due();
};

}  // namespace engine
