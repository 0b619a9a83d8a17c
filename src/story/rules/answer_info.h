#pragma once

#include "frame/prelude.h"
#include "story/rules/letter_info.h"

namespace brisvane {

// The guess being typed.
struct AnswerInfo {
  explicit AnswerInfo(bool isCorrect = false, std::vector<LetterRef> letters = {})
      : Letters(std::move(letters)), IsCorrect(isCorrect) {}

  // Fills the first empty slot.
  void Append(LetterRef info);
  void Insert(int slot, LetterRef letterInfo);
  void Swap(int from, int to);
  void Clear();
  // Drops the slots from `index` on. False when there are none.
  bool BackSpace(int index);

  // The filled slots: how many, and what they spell.
  int NumLetters() const;
  std::string Value() const;

  // Null is an empty slot.
  std::vector<LetterRef> Letters;
  bool IsCorrect;

 private:
  void Reach(int slot);
};

}  // namespace brisvane
