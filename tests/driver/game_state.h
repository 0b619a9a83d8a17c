// What the driver reads from inside the game.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The names on the core stack and then on the live-ops stack, lowest first.
std::vector<std::string> OpenDialogs();

// "answer" and "letters" of the puzzle on screen; null without one.
Json BoardState();

// Lets a mode's file under tests/driver/ report its puzzle. It answers null when that is not on screen.
struct BoardReader {
  explicit BoardReader(Json (*read)());
};

}  // namespace brisvane
