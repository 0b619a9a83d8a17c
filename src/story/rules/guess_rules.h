// How the three boards judge and colour a guess.
#pragma once

#include "frame/prelude.h"
#include "story/rules/user_answer_state.h"

namespace brisvane {

// Only a wrong word has colours and letters.
struct Judgement {
  UserAnswerState answerState;
  // Every occurrence of a letter that the answer lacks, in the order of the guess.
  std::string uselessLetters{};
  // The letters whose tiles may be marked.
  std::string correctLetters{};
};

// Colours by position, for two words of one length.
Judgement CheckUserAnswerChar(const std::string& guess, std::string_view answer);
// Colours without positions: yellow for any letter of the answer.
Judgement CheckUserAnswerB(const std::string& guess, std::string_view answer);

// The first guess on the level with the moving answer fixes that answer.
Judgement JudgeStoryGuess(int levelOrder, const std::string& guess, std::string answer);
Judgement JudgeChallengeGuess(const std::string& guess, std::string_view answer);
// Here even the answer must be in the dictionary.
Judgement JudgeSideStoryGuess(const std::string& guess, std::string_view answer);

}  // namespace brisvane
