#pragma once

#include "frame/prelude.h"
#include "story/rules/user_answer_state.h"

namespace brisvane {

struct LevelProgressInfo;
// A board, its tiles and its answer row change the very state that their mode saves.
using LevelProgressRef = std::shared_ptr<LevelProgressInfo>;

// The saved state of a level in play, on any of the three boards.
struct LevelProgressInfo {
  LevelProgressInfo() = default;
  LevelProgressInfo(int order, std::string answer, std::string letters, std::string hintLetter,
                    bool keepOrder, std::string rewardLetters, std::string exp);

  // Fresh states. These throw when the content has no such level.
  static LevelProgressRef GenerateInfo(int levelOrder);
  static LevelProgressRef GenerateChallengeInfo(int day, int levelOrder);
  // By the level's id, 20001 and up.
  static LevelProgressRef GenerateSideStoryInfo(int levelOrder);

  int NumLetters() const { return static_cast<int>(Letters.size()); }
  int LengthOfAnswer() const { return static_cast<int>(Answer.size()); }
  int NumberOfUserAnswers() const { return static_cast<int>(UserAnswerStates.size()); }

  void AddUserAnswer(UserAnswerState state) { UserAnswerStates.push_back(std::move(state)); }
  // Null past the end.
  const UserAnswerState* GetUserAnswer(int index) const;
  // Whether the word has been guessed.
  bool Contains(std::string_view word) const;
  bool IncludeCorrectAnswer() const { return Contains(Answer); }
  bool LettersContainAnswer() const;
  void AppendHintLetters(std::string_view letters) { HintLetter += letters; }

  int LevelOrder = 0;
  // The tiles still on the board.
  std::string Letters;
  std::string Answer;
  // The letters revealed so far, in the order of revealing.
  std::string HintLetter;
  int FrozenPlies = 1;
  std::string RewardLetters;
  std::vector<UserAnswerState> UserAnswerStates;
  int useBombCount = 0;
  std::string exp;
  bool KeepLetterOrder = false;

  static constexpr const char* kStoredName = "LevelProgressInfo";
  void StoredMembers(auto& member) {
    member("LevelOrder", LevelOrder);
    member("Letters", Letters);
    member("Answer", Answer);
    member("HintLetter", HintLetter);
    member("FrozenPlies", FrozenPlies);
    member("RewardLetters", RewardLetters);
    member("UserAnswerStates", UserAnswerStates);
    member("useBombCount", useBombCount);
    member("exp", exp);
    member("<KeepLetterOrder>k__BackingField", KeepLetterOrder);
  }
};

struct ChallengeLevelProgressInfo {
  static std::shared_ptr<ChallengeLevelProgressInfo> GenerateInfo(int day, int levelOrder);

  int Day = 0;
  int LevelOrder = 0;
  LevelProgressRef levelProgressInfo;

  static constexpr const char* kStoredName = "ChallengeLevelProgressInfo";
  void StoredMembers(auto& member) {
    member("Day", Day);
    member("LevelOrder", LevelOrder);
    member("LevelProgressInfo", levelProgressInfo);
  }
};

}  // namespace brisvane
