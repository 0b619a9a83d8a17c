#pragma once

#include "crossword/rules/level_progress_info.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The player's place in the crossword, and the file of the level in play.
class LevelProgressManager {
 public:
  static constexpr const char* kFile = "crossch_npgr.dat";
  static constexpr const char* ClearProgressV184 = "CLEARED_PROGRESS_V184";

  static inline int currentLevel = 1;
  static inline int maxPassedLevel = 0;

  static void Init();
  static void LoadProgresses();
  static void LoadProgress();
  // Starts the current level afresh unless the record in hand is a sound one of it.
  static void TryUpdateProgress();

  // The record of the current level; null only when the content lacks that level.
  static ProgressRef GetProgressInfo();
  static void SaveProgress();

  // An order below 1 becomes 1.
  static void SetCurrentLevel(int level, bool autoSave);
  static void SetMaxPassedLevel(int level, bool autoSave);
};

}  // namespace brisvane::CrossChallenge
