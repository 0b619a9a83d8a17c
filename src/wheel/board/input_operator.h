#pragma once

#include "frame/prelude.h"
#include "wheel/board/letter_item.h"

namespace brisvane::Wheel {

// Turns keys into changes of the board, for one turn or one attempt to solve.
class InputOperator {
 public:
  explicit InputOperator(Action checkAnswer) : checkAnswer(std::move(checkAnswer)) {}
  virtual ~InputOperator() = default;

  virtual void CheckNormalLetter(char letter, int starCount) = 0;
  virtual void CheckVowelLetter(char /*letter*/) {}
  virtual void DeleteAnswer() {}
  virtual void Cancel() {}
  virtual void UpdateHint(char /*selectedLetter*/) {}

 protected:
  Action checkAnswer;
};

// A guessed letter ends the turn; a bought vowel keeps it, if it is there.
class NormalInputOperator final : public InputOperator {
 public:
  using InputOperator::InputOperator;

  void CheckNormalLetter(char letter, int starCount) override;
  void CheckVowelLetter(char letter) override;

 private:
  void Announce(char letter, int starCount, void (*reveal)(const Tiles&));
};

// Types the solution into the hidden tiles.
class SolveInputOperator final : public InputOperator {
 public:
  SolveInputOperator(const Tiles& hidden, Action checkAnswer);

  void CheckNormalLetter(char letter, int starCount) override;
  void DeleteAnswer() override;
  void Cancel() override;
  void UpdateHint(char selectedLetter) override;

 private:
  void CloseCursor();
  void Advance();
  void ShowScore() const;

  // Stacks: the next tile to type and the last one typed are at the back.
  Tiles leftLetters;
  Tiles inputLetters;
};

}  // namespace brisvane::Wheel
