/*
 * Keeps the guess as a list of slots that may have gaps, grown on demand by Reach, while Value
 * skips the gaps.
 */
#include "story/rules/answer_info.h"

namespace brisvane {

void AnswerInfo::Append(LetterRef info) {
  // With no empty slot this is the end, and Insert adds a slot there.
  const auto firstEmpty = std::ranges::find(Letters, LetterRef());
  Insert(static_cast<int>(firstEmpty - Letters.begin()), std::move(info));
}

void AnswerInfo::Insert(int slot, LetterRef letterInfo) {
  Reach(slot);
  Letters.at(slot) = std::move(letterInfo);
}

void AnswerInfo::Swap(int from, int to) {
  // Either slot may lie past the end: swapping 0 and 3 of A, B gives empty, B, empty, A.
  Reach(std::max(from, to));
  std::swap(Letters.at(from), Letters.at(to));
}

void AnswerInfo::Clear() {
  Letters.clear();
  IsCorrect = false;
}

bool AnswerInfo::BackSpace(int index) {
  if (index < 0 || index >= std::ssize(Letters)) return false;
  Letters.resize(index);
  return true;
}

int AnswerInfo::NumLetters() const { return static_cast<int>(Value().size()); }

std::string AnswerInfo::Value() const {
  std::string value;
  for (const LetterRef& letter : Letters) {
    if (letter) value += letter->Letter;
  }
  return value;
}

void AnswerInfo::Reach(int slot) {
  if (slot >= std::ssize(Letters)) Letters.resize(slot + 1);
}

}  // namespace brisvane
