#pragma once

#include "crossword/rules/level_info.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The crossword's levels. Orders count from 1 without end, and wrap around the content.
class CrossGameData {
 public:
  static void Init();
  static bool isHasLevels() { return true; }
  static int LevelCount();
  // Null when the content lacks it.
  static const LevelInfo* GetLevelInfoByOrder(int order);
  // "C0005_0123": the order and the level's id.
  static std::string GetLevelName(int order);
  // For analytics: the story's level, the coins and the crossword's level.
  static std::string GetPlayerLabel();

  static void Win(int levelOrder);
  // The daily gate: open unless today's streak reward has been claimed.
  static bool ContinueToPlay();
};

}  // namespace brisvane::CrossChallenge
