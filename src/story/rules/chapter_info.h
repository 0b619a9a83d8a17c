/*
 * Copies a chapter's record and derives the inclusive range of story orders that it covers.
 */
#pragma once

#include "frame/prelude.h"
#include "story/rules/level_vo.h"

namespace brisvane {

struct ChapterInfo {
  explicit ChapterInfo(const ChapterVO& chapter)
      : id(chapter.Index),
        name(chapter.Name),
        finish(chapter.Finish),
        task(chapter.Task),
        NPCSay(chapter.NPCSay),
        playerSay(chapter.PlayerSay),
        levels(chapter.Levels),
        startLevel(chapter.StartLevelOrder),
        endLevel(GetLastLevel()) {}

  const std::string& Name() const { return name; }
  int LevelCount() const { return static_cast<int>(levels.size()); }
  // Throws std::out_of_range for a chapter without levels.
  int StartLevelId() const { return levels.at(0); }
  int UnlockNextChapterStarNum() const { return unlockNextChapterStarNum; }
  int GetLastLevel() const { return startLevel + LevelCount() - 1; }

  int id;
  std::string name;
  std::string finish;
  std::string task;
  std::vector<std::string> NPCSay;
  std::vector<std::string> playerSay;
  int unlockNextChapterStarNum = 0;
  // Level ids; the two below are story orders.
  std::vector<int> levels;
  int startLevel;
  // Computed from levels and startLevel, so it must stay declared after both. Start 11 with 5
  // levels ends at 15; with no levels it falls below startLevel and the range matches nothing.
  int endLevel;
};

}  // namespace brisvane
