#pragma once

namespace brisvane {

// Opens the level grid behind the blind, on the chapter of the level in play.
void ShowCurrentChapterGrid();

}  // namespace brisvane
