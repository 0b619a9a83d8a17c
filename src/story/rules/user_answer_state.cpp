/*
 * Keeps the colours of a judged guess by position: PutCharState sets each one once, and
 * ChangeCharState may replace it later.
 */
#include "story/rules/user_answer_state.h"

namespace brisvane {

void UserAnswerState::PutCharState(int index, ColorState state) {
  // emplace leaves an existing colour untouched, so it survives the throw.
  if (!CharStateDict.emplace(index, state).second) {
    throw std::logic_error(fmt::format("Letter {} of {} is coloured twice", index, Word));
  }
}

void UserAnswerState::ChangeCharState(int index, ColorState state) {
  // Without the check, operator[] would add a colour to a position that has none.
  if (CharStateDict.contains(index)) CharStateDict[index] = state;
}

ColorState UserAnswerState::GetColorState(int index) const {
  return index < NumOfWords() && CharStateDict.contains(index) ? CharStateDict.at(index) : ColorState::None;
}

}  // namespace brisvane
