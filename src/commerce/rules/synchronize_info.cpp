#include "commerce/rules/synchronize_info.h"

#include "crossword/rules/level_progress_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// Leaves room to earn more.
constexpr double kLargestNumber = 1'000'000'000;
constexpr const char* kWinTimeKey = "challengeWinTime";

constexpr std::pair<const char*, int SynchronizeInfo::*> kNumbers[] = {
    {"currentLevel", &SynchronizeInfo::currentLevel},
    {"bombCount", &SynchronizeInfo::bombCount},
    {"diamondCount", &SynchronizeInfo::diamondCount},
    {"dailyChallengeLevel", &SynchronizeInfo::dailyChallengeLevel},
    {"sideStoryLevel", &SynchronizeInfo::sideStoryLevel},
    {"challengeLevel", &SynchronizeInfo::challengeLevel},
    {"challengeDay", &SynchronizeInfo::challengeDay},
};

}  // namespace

std::optional<SynchronizeInfo> SynchronizeInfo::Parse(const Json& jsonNode) {
  if (!jsonNode.IsObject()) return std::nullopt;
  Json record = jsonNode;
  if (!record.Has("currentLevel")) record.Set("currentLevel", jsonNode["level"]);

  SynchronizeInfo info;
  for (const auto& [key, field] : kNumbers) {
    if (record[key].IsNull()) continue;
    const double number = record[key].AsDouble(NAN);
    if (std::isnan(number)) return std::nullopt;
    info.*field = static_cast<int>(std::clamp(number, 0.0, kLargestNumber));
  }
  if (record[kWinTimeKey].IsNull()) return info;
  const auto winTime = DateTime::Parse(record[kWinTimeKey].AsString());
  if (!winTime) return std::nullopt;
  info.challengeWinTime = *winTime;
  return info;
}

Json SynchronizeInfo::ConvertToJson() const {
  Json record;
  for (const auto& [key, field] : kNumbers) record.Set(key, this->*field);
  record.Set(kWinTimeKey, challengeWinTime.ToString());
  return record;
}

SynchronizeInfo SynchronizeInfo::OfThisDevice() {
  return {.currentLevel = GameData::MaxPassedLevel + 1,
          .bombCount = CurrencyManager::GetFreeBombCount(),
          .diamondCount = CurrencyManager::DiamondCount(),
          .dailyChallengeLevel = CrossChallenge::LevelProgressManager::currentLevel,
          .sideStoryLevel = GameData::SideStoryCurrentLevel,
          .challengeLevel = ChallengeGameData::CurrentLevel,
          .challengeDay = ChallengeGameData::CurrentDay,
          .challengeWinTime = CPlayerPrefs::GetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, DateTime())};
}

void SynchronizeInfo::Apply() const {
  GameData::SyncCurrentLevel(currentLevel);
  CurrencyManager::AddDiamond(diamondCount - CurrencyManager::DiamondCount());
  CurrencyManager::AddFreeBomb(bombCount - CurrencyManager::GetFreeBombCount());
  CrossChallenge::LevelProgressManager::SetCurrentLevel(dailyChallengeLevel, true);
  GameData::SetSideStoryLevel(sideStoryLevel);
  CPlayerPrefs::SetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, challengeWinTime);
  ChallengeGameData::SyncPosition(challengeDay, challengeLevel);
  CPlayerPrefs::Save();
}

}  // namespace brisvane
