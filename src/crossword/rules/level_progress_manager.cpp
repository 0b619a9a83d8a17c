/*
 * Keeps the crossword's two level numbers and the one record of the level in play, and moves them
 * between memory, the preferences and the progress file. Init must run before LoadProgresses,
 * because the loaded record is judged against currentLevel. From then on GetProgressInfo hands out
 * the shared record and replaces it once currentLevel has moved on.
 */
#include "crossword/rules/level_progress_manager.h"

#include "crossword/rules/cross_game_data.h"
#include "frame/storage/cache_util.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr const char* kMaxPassedKey = "crossch_max_passed_level";
constexpr const char* kCurrentKey = "crossch_current_level";
constexpr const char* kDroppedOnceKey = "is_dealed_challenge_config";
// A record stored at one of these orders is dropped, once for all three.
constexpr int kOrdersDroppedOnce[] = {23, 52, 73};
// Leaves room to count on.
constexpr int kHighestOrder = 1'000'000'000;

RunState<ProgressRef> levelProgressInfo;

const OnRunEnd resetOrders([] {
  LevelProgressManager::currentLevel = 1;
  LevelProgressManager::maxPassedLevel = 0;
});

bool HasRecordOf(int order) { return *levelProgressInfo && (*levelProgressInfo)->Order == order; }

void StartAfresh(int order) {
  *levelProgressInfo = LevelProgressInfo::CreateWith(order, CrossGameData::GetLevelInfoByOrder(order));
  LevelProgressManager::SaveProgress();
}

void Store(const char* key, int order, bool autoSave) {
  CPlayerPrefs::SetInt(key, order);
  if (autoSave) CPlayerPrefs::Save();
}

}  // namespace

void LevelProgressManager::Init() {
  maxPassedLevel = std::clamp(CPlayerPrefs::GetInt(kMaxPassedKey), 0, kHighestOrder);
  // With no current level stored, play goes on after the highest one passed: 7 passed gives 8. At
  // the upper limit the sum still fits an int and is clamped back.
  currentLevel = std::clamp(CPlayerPrefs::GetInt(kCurrentKey, maxPassedLevel + 1), 1, kHighestOrder);
}

void LevelProgressManager::LoadProgresses() {
  LoadProgress();
  // The drop has to come before TryUpdateProgress, which would keep a sound record. With nothing
  // in hand that call starts afresh and saves the preferences, this flag included.
  if (std::ranges::count(kOrdersDroppedOnce, currentLevel) > 0 && !CPlayerPrefs::GetBool(kDroppedOnceKey)) {
    *levelProgressInfo = nullptr;
    CPlayerPrefs::SetBool(kDroppedOnceKey, true);
  }
  TryUpdateProgress();
}

void LevelProgressManager::LoadProgress() {
  if (auto stored = CacheUtil::Load<LevelProgressInfo>(kFile)) {
    *levelProgressInfo = std::make_shared<LevelProgressInfo>(std::move(*stored));
  }
}

void LevelProgressManager::TryUpdateProgress() {
  // Until the flag is set, even a sound record is replaced. HasRecordOf comes before CheckValidity
  // because it also rules out null.
  if (CPlayerPrefs::GetBool(ClearProgressV184) && HasRecordOf(currentLevel) &&
      (*levelProgressInfo)->CheckValidity())
    return;
  StartAfresh(currentLevel);
  CPlayerPrefs::SetBool(ClearProgressV184, true);
  CPlayerPrefs::Save();
}

ProgressRef LevelProgressManager::GetProgressInfo() {
  if (!HasRecordOf(currentLevel)) StartAfresh(currentLevel);
  return *levelProgressInfo;
}

void LevelProgressManager::SaveProgress() {
  if (*levelProgressInfo) CacheUtil::Save(**levelProgressInfo, kFile);
}

void LevelProgressManager::SetCurrentLevel(int level, bool autoSave) {
  currentLevel = std::clamp(level, 1, kHighestOrder);
  Store(kCurrentKey, currentLevel, autoSave);
}

void LevelProgressManager::SetMaxPassedLevel(int level, bool autoSave) {
  maxPassedLevel = level;
  Store(kMaxPassedKey, level, autoSave);
}

}  // namespace brisvane::CrossChallenge
