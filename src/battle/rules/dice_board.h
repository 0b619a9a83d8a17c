#pragma once

#include "battle/rules/word_dice_slover.h"
#include "frame/prelude.h"

namespace brisvane {

struct WordDiceAnswerInfo {
  std::string word;
  int score = 0;
};

// One roll of the sixteen dice: its letters, its words, and which of them are taken.
class DiceBoard : public LetterGrid {
 public:
  // Cell indices.
  using Path = std::vector<int>;

  // A board that is poor in words is rolled once more.
  void Roll();
  // Lists the words of `letters`.
  void GetAllAnswers();

  // Appends the cell if it touches the path's end and is not on it yet.
  bool TryAddLetter(Path& path, int cell) const;
  std::string WordOf(const Path& path) const;
  // Empty when the word cannot be traced.
  Path FindPath(std::string_view word) const;

  // These two claim the word that they return, and return null when there is none to claim.
  const WordDiceAnswerInfo* CheckAnswer(std::string_view word);
  const WordDiceAnswerInfo* GetRobotoWordByLength(int length);
  // One of the better unclaimed words, or null.
  const WordDiceAnswerInfo* PickHint() const;

  // Lowest score first.
  std::vector<WordDiceAnswerInfo> vaildsWords;
  int allScore = 0;
  std::map<std::string, int> foundedWords;

 private:
  void GenerateBoard();
  bool findNext(Path& path, std::string_view rest, int cell) const;
  const WordDiceAnswerInfo* ClaimFirst(const std::function<bool(const std::string&)>& fits);

  std::array<std::string_view, 16> dices = {"LRYTTE", "VTHRWE", "EGHWNE", "SEOTIS", "ANAEEG", "IDSYTT",
                                            "OATTOW", "MTOICU", "AFPKFS", "XLDERI", "HCPOAS", "ENSIEU",
                                            "YLDEVR", "ZNRNHL", "NMIQHU", "OBBAOJ"};
};

}  // namespace brisvane
