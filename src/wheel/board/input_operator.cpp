/*
 * Turns a guess, a bought vowel or a typed solution into changes of the board. A guess or vowel
 * opens the letter dialog first, and the tiles turn when that dialog closes. A solution moves
 * tiles between two stacks, with the cursor on the next one to type, and calls checkAnswer once
 * none is left.
 */
#include "wheel/board/input_operator.h"

#include "wheel/dialogs/match_dialogs.h"
#include "wheel/match/wheel_game_controller.h"

namespace brisvane::Wheel {

namespace {

void RevealGuess(const Tiles& tiles) {
  WheelGameController& match = *WheelGameController::instance;
  match.RevealFor(match.Player, tiles, [&match] {
    match.gamePanel->CheckGuessHintWin();
    match.NextRound(true, true);
  });
}

void RevealVowel(const Tiles& tiles) {
  WheelGameController& match = *WheelGameController::instance;
  const Action check = [board = match.gamePanel] { board->CheckGuessHintWin(); };
  // The index staggers the tiles and the last one carries the win check, so the check comes after
  // the whole row has turned. KeepTurn does not wait for it.
  for (int i = 0; const auto& tile : tiles)
    tile->ShowAnswer(true, i++, tile == tiles.back() ? check : nullptr, false);
  match.KeepTurn();
}

}  // namespace

void NormalInputOperator::CheckNormalLetter(char letter, int starCount) {
  Announce(letter, starCount, RevealGuess);
}

void NormalInputOperator::CheckVowelLetter(char letter) { Announce(letter, 0, RevealVowel); }

// The tiles are gathered before the dialog opens and kept for its close. Stars count per tile: 5
// stars on a letter found 3 times show 15.
void NormalInputOperator::Announce(char letter, int starCount, void (*reveal)(const Tiles&)) {
  const Tiles tiles = WheelGameController::instance->gamePanel->HiddenTiles(letter);
  const int count = static_cast<int>(tiles.size());
  CheckLetterOpeDialog::ShowDialog(letter, count, starCount * count,
                                   [tiles, reveal, match = WheelGameController::instance] {
                                     // The match may be over or gone by the time the dialog
                                     // closes.
                                     if (!match || match->isGameOver) return;
                                     tiles.empty() ? match->NextRound(true, true) : reveal(tiles);
                                   });
  checkAnswer();
}

// Reversed, so the first tile in reading order is at the back: hidden A, B, C is stored as C, B,
// A.
SolveInputOperator::SolveInputOperator(const Tiles& hidden, Action checkAnswer)
    : InputOperator(std::move(checkAnswer)), leftLetters(hidden.rbegin(), hidden.rend()) {
  if (!leftLetters.empty()) Advance();
}

void SolveInputOperator::CheckNormalLetter(char letter, int /*starCount*/) {
  if (leftLetters.empty()) return;
  // Has to come before the stacks change, as CloseCursor acts on the back of leftLetters.
  CloseCursor();
  inputLetters.push_back(leftLetters.back());
  leftLetters.pop_back();
  inputLetters.back()->ChangeStatus(LetterGridStatus::FILL, letter);
  ShowScore();
  Advance();
}

void SolveInputOperator::DeleteAnswer() {
  if (!inputLetters.empty()) {
    CloseCursor();
    leftLetters.push_back(inputLetters.back());
    inputLetters.pop_back();
    leftLetters.back()->ChangeStatus(LetterGridStatus::EMPTY);
    Advance();
    WheelGameController::instance->SolveComplete(false);
  }
  ShowScore();
}

void SolveInputOperator::Cancel() {
  CloseCursor();
  for (const auto& tile : inputLetters) tile->ChangeStatus(LetterGridStatus::EMPTY);
  inputLetters.clear();
  leftLetters.clear();
}

void SolveInputOperator::UpdateHint(char selectedLetter) {
  CloseCursor();
  // Typed tiles stay in inputLetters. If no untyped tile is left, Advance checks the answer.
  std::erase_if(leftLetters, [&](const auto& tile) { return tile->Answer == selectedLetter; });
  Advance();
}

void SolveInputOperator::CloseCursor() {
  if (!leftLetters.empty()) leftLetters.back()->CloseCursor();
}

void SolveInputOperator::Advance() { leftLetters.empty() ? checkAnswer() : leftLetters.back()->ShowCursor(); }

// Summed afresh each time: typed tiles worth 3 and 5 show 8, and 3 once the second is deleted.
void SolveInputOperator::ShowScore() const {
  int score = 0;
  for (const auto& tile : inputLetters) score += tile->Score;
  WheelGameController::instance->keyboardPanel->UpdateSolveScore(score);
}

}  // namespace brisvane::Wheel
