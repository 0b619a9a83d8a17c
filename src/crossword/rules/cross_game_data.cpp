/*
 * Maps level orders without end onto the finite content and moves the player's progress on after a
 * win. Building the dictionary reads only the level map, which gives each chapter its range of
 * levels; Find then reads a chapter's own file on the first request that falls in its range. Init
 * sets up and loads the saved progress.
 */
#include "crossword/rules/cross_game_data.h"

#include "crossword/rules/cross_streak.h"
#include "crossword/rules/level_progress_manager.h"
#include "frame/helpers/records.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane::CrossChallenge {
namespace {

// Reads a chapter's file when one of its levels is first asked for.
class GameWordDict {
 public:
  GameWordDict() {
    for (const Json& entry : Content::CachedTree("CrossLevels/level_map")["chapters"].Items()) {
      const int count = entry["num_levels"].AsInt();
      // LevelCount is still the sum of the chapters before this one: counts of 20 and 30 give the
      // ranges 1 to 20 and 21 to 50.
      ChapterInfos.push_back({static_cast<int>(ChapterInfos.size()) + 1, LevelCount + 1, LevelCount + count,
                              count, entry["ref_tag"].AsString()});
      LevelCount += count;
    }
  }

  const LevelInfo* Find(int key) {
    const auto holdsKey = [key](const ChapterInfo& chapter) {
      return chapter.StartLevel <= key && key <= chapter.EndLevel;
    };
    const ChapterInfo* chapter = FirstWhere(ChapterInfos, holdsKey);
    // The insert succeeds once per chapter, so its file is not read again even if the wanted level
    // was missing from it.
    if (chapter && readChapters.insert(chapter->Index).second) Read(*chapter);
    // The pointer stays good when later chapters are added, because std::map does not move its
    // elements.
    const auto found = LevelDict.find(key);
    return found == LevelDict.end() ? nullptr : &found->second;
  }

  int LevelCount = 0;

 private:
  void Read(const ChapterInfo& chapter) {
    int order = chapter.StartLevel;
    for (LevelInfo& level :
         ReadRecords<LevelInfo>(Content::Tree("CrossLevels/" + chapter.RefTag)["levels"])) {
      // Levels beyond the count in the map are dropped, or they would take the keys of the next
      // chapter. A file with too few leaves keys without a level, for which Find returns null.
      if (order > chapter.EndLevel) return;
      level.Order = order;
      LevelDict[order++] = std::move(level);
    }
  }

  std::vector<ChapterInfo> ChapterInfos;
  std::map<int, LevelInfo> LevelDict;
  std::set<int> readChapters;
};
RunState<GameWordDict> gameWordDict;

}  // namespace

void CrossGameData::Init() {
  LevelProgressManager::Init();
  LevelProgressManager::LoadProgresses();
}

int CrossGameData::LevelCount() { return gameWordDict->LevelCount; }

const LevelInfo* CrossGameData::GetLevelInfoByOrder(int order) {
  // With 50 levels, order 50 gives 49 % 50 + 1 = 50 and order 51 gives 50 % 50 + 1 = 1. The test
  // of LevelCount comes first to avoid a division by zero.
  return order >= 1 && LevelCount() > 0 ? gameWordDict->Find((order - 1) % LevelCount() + 1) : nullptr;
}

std::string CrossGameData::GetLevelName(int order) {
  const LevelInfo* level = GetLevelInfoByOrder(order);
  return fmt::format("C{:04}_{:04}", order, level ? level->Id : 0);
}

std::string CrossGameData::GetPlayerLabel() {
  return fmt::format("{}@{}@{}", GameData::CurrentLevel, CurrencyManager::DiamondCount(),
                     LevelProgressManager::currentLevel);
}

void CrossGameData::Win(int levelOrder) {
  // Winning an earlier level again does not lower the highest level passed, though the current
  // level still becomes the one after it.
  if (LevelProgressManager::maxPassedLevel < levelOrder)
    LevelProgressManager::SetMaxPassedLevel(levelOrder, false);
  LevelProgressManager::SetCurrentLevel(levelOrder + 1, true);
  LevelProgressManager::TryUpdateProgress();
}

bool CrossGameData::ContinueToPlay() { return CrossStreak::DaysSinceClaim() > 0; }

}  // namespace brisvane::CrossChallenge
