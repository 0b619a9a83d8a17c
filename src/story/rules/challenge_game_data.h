#pragma once

#include "frame/prelude.h"
#include "story/rules/level_progress_info.h"
#include "story/rules/level_vo.h"

namespace brisvane {

// The daily challenge: its days, the player's place in them and the level in play.
class ChallengeGameData {
 public:
  static constexpr int kLevelsPerDay = 3;

  // One past the last day once that is won, until ResumeStoredPosition.
  static inline int CurrentDay = 0;
  static inline int CurrentLevel = 0;
  static inline std::shared_ptr<ChallengeLevelProgressInfo> levelProgressInfo;

  // After GameData::Init.
  static void Init();
  static const ChallengeVOList& challengeVoList();
  // Null when there is no such level.
  static const LevelVO* GetLevelInfoByOrder(int day, int level);

  static void LoadProgress();
  // Makes a state when there is none.
  static void TryUpdateProgress();
  static void SaveProgress();
  static void OnWin(int day, int level);
  // The prize of a won day, owed (see Debts) from the win that spends the day until its dialog pays it.
  static int DayPrize(int day);
  static std::string DayDebt(int day);

  // For every entry into the challenge: after the last day there is otherwise no level to play.
  static void ResumeStoredPosition();
  // Takes and saves the position of a cloud save. Another level than the one in play starts afresh.
  static void SyncPosition(int day, int level);

  // Whether a calendar day has passed since the last win.
  static bool ContinueToPlay();
  static bool ShouldShowGuide() { return CurrentDay == 1 && CurrentLevel == 1; }
  static int GetMinSubmitNum() { return 3; }
};

}  // namespace brisvane
