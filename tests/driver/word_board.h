#pragma once

#include "story/board/board_view.h"

namespace brisvane {

// The story, challenge or side-story board that has a level, or null.
BoardView* WordBoardOnScreen();
// What wins that level now, which on the level with the moving answer depends on the first guess.
std::string AnswerOnScreen();

}  // namespace brisvane
