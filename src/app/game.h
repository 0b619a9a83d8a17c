#pragma once

#include "app/launch_options.h"
#include "frame/prelude.h"

namespace brisvane {

// Takes the data folder for this run. Throws, with one line for the player, when it cannot.
void OpenDataFolder(const LaunchOptions& options);

// Assembles the game on the engine and asks for its first scene.
void StartGame(const LaunchOptions& options);

}  // namespace brisvane
