#pragma once

#include "frame/prelude.h"
#include "story/rules/letter_info.h"

namespace brisvane {

// Saved by number.
enum class WordState { CORRECT_ANSWER = 0, WRONG_ANSWER = 1, ILLEGAL_WORD = 2 };
constexpr const char* StoredName(WordState) { return "WordState"; }

// A judged guess.
struct UserAnswerState {
  int NumOfWords() const { return static_cast<int>(Word.size()); }

  // Throws when the position has a colour already.
  void PutCharState(int index, ColorState state);
  // Ignores a position that has none.
  void ChangeCharState(int index, ColorState state);
  ColorState GetColorState(int index) const;

  std::string Word{};
  WordState wordState = WordState::CORRECT_ANSWER;
  std::map<int, ColorState> CharStateDict{};

  static constexpr const char* kStoredName = "UserAnswerState";
  void StoredMembers(auto& member) {
    member("Word", Word);
    member("WordState", wordState);
    member("CharStateDict", CharStateDict);
  }
};

}  // namespace brisvane
