#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Assembles the game on the engine and asks for its first scene.
void StartGame();

}  // namespace brisvane
