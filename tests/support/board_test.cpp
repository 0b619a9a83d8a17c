/*
 * Plays a word board through taps and reads back what it shows. Spell waits for the board and taps
 * a tile for each letter, Guess adds the submitting and the wait for an outcome, and WinLevel
 * guesses the answer on screen. Tapping and listing both go through ShownTiles, so they agree on
 * which tiles count.
 */
#include "support/board_test.h"

#include "frame/reg.h"
#include "story/board/game_view_challenge.h"

namespace brisvane {
namespace {

// Has to exist before the first letter is tapped, since a Win posted earlier would go unheard.
class WinListener : public Mortal {
 public:
  WinListener() { Reg::EventDispatcher.AddEventListener(AppEventType::Win, HANDLER(OnWin)); }
  bool heard = false;

 private:
  void OnWin() { heard = true; }
};

}  // namespace

LetterBoxes BoardTest::ShownTiles() {
  LetterBoxes tiles = OperatingZone::Instance->letterBoxes;
  // Filters a copy, so the board's own list stays whole.
  std::erase_if(tiles, [](const auto& tile) { return !tile->IsActive() || tile->IsBlownUp(); });
  return tiles;
}

void BoardTest::WaitForBoard() {
  WaitUntil([] { return WordBoardOnScreen() && Board().TakesLetters(); }, "the board to take letters");
}

void BoardTest::TapTile(char letter) {
  for (const auto& tile : ShownTiles()) {
    if (tile->GetLetterInfo()->Letter == letter) return Tap(tile->GetNode().Path());
  }
  throw std::runtime_error(fmt::format("No tile shows {} among {}", letter, Tiles()));
}

void BoardTest::Spell(std::string_view word) {
  WaitForBoard();
  for (const char letter : word) TapTile(letter);
}

void BoardTest::Guess(std::string_view word) {
  const WinListener win;
  Spell(word);
  if (dynamic_cast<GameViewChallenge*>(&Board())) Tap("SubmitButton");
  // A won board may not take letters again, so the Win event is the other way out of the wait.
  WaitUntil([&] { return win.heard || Board().TakesLetters(); }, "the outcome of the guess");
}

void BoardTest::WinLevel() {
  WaitForBoard();
  const std::string answer = AnswerOnScreen();
  Guess(answer);
  // A different answer after the first guess means that the level goes on, and it is spelled too.
  if (AnswerOnScreen() != answer) Guess(AnswerOnScreen());
}

std::string BoardTest::Tiles() {
  std::string letters;
  for (const auto& tile : ShownTiles()) letters += tile->GetLetterInfo()->Letter;
  std::ranges::sort(letters);
  return letters;
}

std::string BoardTest::Row() {
  std::string row;
  for (const auto& cell : Board().wordPreviewer->letterCells) {
    const LetterRef& letter = cell->GetLetterInfo();
    row += !letter ? '_' : cell->IsTyped() ? letter->Letter : static_cast<char>(std::tolower(letter->Letter));
  }
  return row;
}

}  // namespace brisvane
