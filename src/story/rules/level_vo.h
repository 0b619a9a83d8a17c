// The levels and chapters as they are shipped. docs/content.md gives their files' forms.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct LevelVO {
  static LevelVO FromJson(const Json& json);
  int LengthOfAnswer() const { return static_cast<int>(Answer.size()); }

  int Id = 0;
  // How many tiles to deal when GiveLetters is empty.
  int LettersNum = 0;
  std::string Answer;
  std::string Tips;
  // Letters revealed from the start.
  std::string Hint;
  std::string FrozenLetters;
  std::string RewardLetters;
  std::string GiveLetters;
  // The tiles are shown unshuffled.
  bool KeepLetters = false;
  std::string ProgressDramaTag;
  std::string SceneDramaTag;
  // The clue that explains the answer.
  std::string Exp;
};

struct GameLevelVOList {
  static GameLevelVOList FromJson(const Json& json);
  const LevelVO* GetLevelInfo(int levelId) const;

  int NumLevels = 0;
  std::vector<LevelVO> Levels;
};

struct ChallengeDayVO {
  static ChallengeDayVO FromJson(const Json& json);
  const LevelVO* GetLevelInfo(int levelId) const;
  const LevelVO* GetLevelInfoAt(int idx) const;

  int day = 0;
  std::vector<LevelVO> Levels;
};

struct ChallengeVOList {
  static ChallengeVOList FromJson(const Json& json);
  const ChallengeDayVO* GetChallengeDayInfo(int day) const;
  const ChallengeDayVO* GetChallengeDayInfoAt(int idx) const;

  int NumDays = 0;
  std::vector<ChallengeDayVO> Days;
};

struct ChapterVO {
  static ChapterVO FromJson(const Json& json);

  std::string Name;
  int Index = 0;
  std::string Finish;
  std::string Task;
  std::vector<std::string> NPCSay;
  std::vector<std::string> PlayerSay;
  int StartLevelOrder = 0;
  // Level ids, in story order.
  std::vector<int> Levels;
};

struct GameVO {
  static GameVO FromJson(const Json& json);

  int NumberOfLevels = 0;
  std::vector<ChapterVO> Chapters;
};

}  // namespace brisvane
