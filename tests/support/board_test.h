#pragma once

#include "driver/word_board.h"
#include "support/play_test.h"

namespace brisvane {

// Plays whichever of the three word boards is on screen, by taps.
class BoardTest : public PlayTest {
 protected:
  static BoardView& Board() { return *Handle(WordBoardOnScreen()); }
  // Until it has a level and takes letters.
  void WaitForBoard();

  void TapTile(char letter);
  void Spell(std::string_view word);
  // Spells the word, submits it where that is needed, and waits until its outcome has been shown.
  void Guess(std::string_view word);
  // Returns as the board posts Win.
  void WinLevel();

  // The tiles that can be tapped or are on their way there.
  static LetterBoxes ShownTiles();
  // The letters of the tiles that show, sorted.
  static std::string Tiles();
  // The answer row: capitals are typed, small letters are hints, and "_" is an empty cell.
  static std::string Row();
};

}  // namespace brisvane
