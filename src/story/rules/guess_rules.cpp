/*
 * Judges a guess for each of the three modes: the right answer, a word the dictionary lacks, or a
 * wrong answer with a colour for each letter. The story and the side story use positional colours
 * that account for repeated letters, while the challenge shows only whether a letter occurs.
 */
#include "story/rules/guess_rules.h"

#include "commerce/rules/user_strategy.h"
#include "frame/helpers/string_util.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

Judgement Verdict(const std::string& guess, WordState wordState) {
  // Colours and letter lists stay at their defaults; the two colouring functions fill them for a
  // wrong answer.
  return {{.Word = guess, .wordState = wordState}};
}

// Whether the guess repeats the letter at least as often as the answer has it.
bool IsRationed(char letter, std::string_view guess, std::string_view answer) {
  const auto guessed = std::ranges::count(guess, letter);
  return guessed > 1 && guessed >= std::ranges::count(answer, letter);
}

// The answer's unmatched copies of a letter go to its misplaced ones from the left.
bool HasSpareCopy(size_t position, std::string_view guess, std::string_view answer) {
  const char letter = guess[position];
  // For EERIE against THESE, the answer's third letter is the one unmatched E. The first E takes
  // it and turns yellow, the second finds none left and turns gray, and the last is in place.
  int spare = 0;
  for (size_t i = 0; i < guess.size(); ++i) {
    // at() throws if the answer is shorter than the guess, which also covers the unchecked read
    // below.
    if (answer.at(i) == letter && guess[i] != letter) ++spare;
    if (i < position && guess[i] == letter && answer[i] != letter) --spare;
  }
  return spare > 0;
}

}  // namespace

Judgement CheckUserAnswerChar(const std::string& guess, std::string_view answer) {
  Judgement result = Verdict(guess, WordState::WRONG_ANSWER);
  for (int i = 0; i < std::ssize(guess); ++i) {
    const char letter = guess[i];
    const bool occurs = StringUtil::Contains(answer, letter);
    const bool rationed = IsRationed(letter, guess, answer);
    // A letter that is not rationed has a copy in the answer for each misplaced one, so occurring
    // is enough.
    const bool elsewhere = rationed ? HasSpareCopy(i, guess, answer) : occurs;
    const ColorState misplaced = elsewhere ? ColorState::YELLOW : ColorState::GRAY;
    result.answerState.PutCharState(i, letter == answer.at(i) ? ColorState::BLUE : misplaced);
    if (!occurs) result.uselessLetters += letter;
    // A rationed letter that occurs goes into neither list: its copies can differ in colour, as
    // with the E above.
    if (occurs && !rationed) result.correctLetters += letter;
  }
  return result;
}

Judgement CheckUserAnswerB(const std::string& guess, std::string_view answer) {
  Judgement result = Verdict(guess, WordState::WRONG_ANSWER);
  for (int i = 0; i < std::ssize(guess); ++i) {
    // Repeats are not counted and no position is compared, so EERIE against THESE shows all three
    // E's yellow and nothing is ever blue.
    const bool occurs = StringUtil::Contains(answer, guess[i]);
    result.answerState.PutCharState(i, occurs ? ColorState::YELLOW : ColorState::GRAY);
    (occurs ? result.correctLetters : result.uselessLetters) += guess[i];
  }
  return result;
}

Judgement JudgeStoryGuess(int levelOrder, const std::string& guess, std::string answer) {
  if (UserStrategy::IsDnyamicAnswer(levelOrder)) {
    // Replaces the fixed answer with one that depends on this guess, and is marked done before the
    // guess is judged, whatever the verdict.
    answer = UserStrategy::GetDnaymicAnswer(levelOrder, guess);
    UserStrategy::DoneDnaymicAnswer(levelOrder);
  }
  // Tested before the dictionary, so an answer that the word lists lack can still win.
  if (guess == answer) return Verdict(guess, WordState::CORRECT_ANSWER);
  if (!GameData::ContainsWord(guess)) return Verdict(guess, WordState::ILLEGAL_WORD);
  return CheckUserAnswerChar(guess, answer);
}

Judgement JudgeChallengeGuess(const std::string& guess, std::string_view answer) {
  if (guess == answer) return Verdict(guess, WordState::CORRECT_ANSWER);
  if (!GameData::ContainsWord(guess)) return Verdict(guess, WordState::ILLEGAL_WORD);
  return CheckUserAnswerB(guess, answer);
}

Judgement JudgeSideStoryGuess(const std::string& guess, std::string_view answer) {
  // The dictionary comes first here, so the answer itself has to be a listed word to win.
  if (!GameData::ContainsWord(guess)) return Verdict(guess, WordState::ILLEGAL_WORD);
  if (guess == answer) return Verdict(guess, WordState::CORRECT_ANSWER);
  return CheckUserAnswerChar(guess, answer);
}

}  // namespace brisvane
