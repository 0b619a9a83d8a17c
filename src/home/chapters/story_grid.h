#pragma once

namespace brisvane {

// Under the blind, opens the level grid on the chapter of the story level to play.
void OpenStoryGridOfCurrentLevel();

}  // namespace brisvane
