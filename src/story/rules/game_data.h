#pragma once

#include "engine/core/date_time.h"
#include "frame/prelude.h"
#include "story/rules/chapter_info.h"
#include "story/rules/level_progress_info.h"

namespace brisvane {

// The story and the side story: their content, the player's place in them and the levels in play.
// A level's order is its place in the story, its id its key in the level lists. Lookups give null
// for what does not exist, and what they point at lasts until the next Init.
class GameData {
 public:
  static constexpr int MAX_LEVEL = 6482;
  static constexpr int ESAPE_LEVEL = 1100;
  // How many of a level list's NumLevels are not story levels.
  static constexpr int SIDE_STORY_LEVELS_COUNT = 23;
  static constexpr int kLastSideStoryLevel = 6;
  // A side-story level's id is this plus its number.
  static constexpr int kSideStoryIdBase = 20000;

  // Writing these stores nothing.
  static inline int CurrentLevel = 0;
  static inline int MaxPassedLevel = 0;
  static inline LevelProgressRef levelProgressInfo;
  static inline int SideStoryCurrentLevel = 0;
  static inline LevelProgressRef SideStoryLevelProgressInfo;

  static void Init();

  static const LevelVO* GetLevelInfoByOrder(int levelOrder);
  // Asks the remote configuration whether hard levels are on.
  static const LevelVO* GetLevelInfoById(int levelId);
  static const std::vector<ChapterInfo>& ChapterInfos();
  static const ChapterInfo* GetChapterByLevel(int levelOrder);
  // From 0.
  static const ChapterInfo* GetChapterByIndex(int index);
  static int GetChapterCount();
  static int GetLevelsCount();
  static bool IsLastLevel(int order);
  // For analytics: "L0007_0012" is order 7, id 12.
  static std::string GetLevelName(int order);
  // A win of this level or a later one is ignored.
  static int GetMaxLevelCount();

  static bool ContainsWord(const std::string& word);
  // A letter that is not in `except`, drawn by weight; empty when none is drawn.
  static std::string GetSupplyLetter(std::string_view except);

  // Replaces the level state unless it is an unfinished, winnable state of the current level.
  static void TryUpdateProgress();
  static void SaveProgress();
  static void Win(int level);
  static void GotoNext();
  // False for a level that the player has not reached.
  static bool TryGotoLevel(int levelOrder);
  // Takes the level of a cloud save, and announces MaxPassedLevelChanged. The level state stays.
  static void SyncCurrentLevel(int level);
  static bool IsEscaped();

  // The day of the login-reward cycle to credit, or 0 for none.
  static int GetLandCount(DateTime currentDateTime, DateTime lastDateTime);
  static int64_t TimeSpace(DateTime currentTime, DateTime lastTime);

  static void InitSdeStory();
  // Always starts the current side-story level afresh.
  static void TryUpdateSideStoryProgress();
  static void SaveSideProgress();
  static void SideStoryWin(int levelOrder);
  // The level state stays.
  static void SetSideStoryLevel(int level);
};

}  // namespace brisvane
