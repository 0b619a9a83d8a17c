/*
 * Carries the player's progress between this device and its JSON record in the cloud. OfThisDevice
 * gathers the running game's values and ConvertToJson writes them; ReadDownload takes the server's
 * answer apart and Parse turns its record back into values, which Apply puts into the game. Parse
 * refuses a record with an unreadable value as a whole, so that Apply is not handed half of one.
 */
#include "commerce/rules/synchronize_info.h"

#include <regex>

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
constexpr int kHoursOnAClock = 12;

// Parse and ConvertToJson both walk this table, so a number added here is read and written under
// the same key. OfThisDevice and Apply name their fields themselves and need the addition too.
constexpr std::pair<const char*, int SynchronizeInfo::*> kNumbers[] = {
    {"currentLevel", &SynchronizeInfo::currentLevel},
    {"bombCount", &SynchronizeInfo::bombCount},
    {"diamondCount", &SynchronizeInfo::diamondCount},
    {"dailyChallengeLevel", &SynchronizeInfo::dailyChallengeLevel},
    {"sideStoryLevel", &SynchronizeInfo::sideStoryLevel},
    {"challengeLevel", &SynchronizeInfo::challengeLevel},
    {"challengeDay", &SynchronizeInfo::challengeDay},
};

// "9/21/2026 2:13:20 PM", or "09/21/2026 14:13:20": the general form in which older games wrote it.
std::optional<DateTime> ParseGeneralForm(const std::string& text) {
  // The month comes first, and the AM or PM is optional. The whole text has to match.
  static const std::regex kGeneralForm(
      R"((\d{1,2})/(\d{1,2})/(\d{4}) (\d{1,2}):(\d{2}):(\d{2})(?: ([AP]M))?)");
  std::smatch parts;
  if (!std::regex_match(text, parts, kGeneralForm)) return std::nullopt;
  const auto number = [&parts](size_t part) { return std::stoi(parts[part].str()); };
  int hour = number(4);
  if (parts[7].matched) {
    if (hour < 1 || hour > kHoursOnAClock) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 2 PM gives 14.
    hour = hour % kHoursOnAClock + (parts[7] == "PM" ? kHoursOnAClock : 0);
  }
  // Through our own form, which refuses what is not a real date.
  return DateTime::Parse(fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", number(3), number(1), number(2),
                                     hour, number(5), number(6)));
}

std::optional<DateTime> ParseWinTime(const std::string& text) {
  const auto ours = DateTime::Parse(text);
  return ours ? ours : ParseGeneralForm(text);
}

}  // namespace

std::optional<SynchronizeInfo> SynchronizeInfo::Parse(const Json& jsonNode) {
  if (!jsonNode.IsObject()) return std::nullopt;
  Json record = jsonNode;
  // A record may hold its level under "level" instead; copying it lets the loop below know one
  // name.
  if (!record.Has("currentLevel")) record.Set("currentLevel", jsonNode["level"]);

  SynchronizeInfo info;
  for (const auto& [key, field] : kNumbers) {
    // An absent number keeps its default, which is 1 for currentLevel and 0 for the others.
    if (record[key].IsNull()) continue;
    // NAN as the fallback tells a value that is no number from a real 0.
    const double number = record[key].AsDouble(NAN);
    if (std::isnan(number)) return std::nullopt;
    // Clamped before the cast, since converting a double outside int's range is undefined: -5
    // becomes 0 and 3000000000 becomes 1000000000.
    info.*field = static_cast<int>(std::clamp(number, 0.0, kLargestNumber));
  }
  if (record[kWinTimeKey].IsNull()) return info;
  const auto winTime = ParseWinTime(record[kWinTimeKey].AsString());
  if (!winTime) return std::nullopt;
  info.challengeWinTime = *winTime;
  return info;
}

CloudDownload SynchronizeInfo::ReadDownload(std::string_view answer) {
  const Json tree = Json::Parse(answer).value_or(Json());
  const Json& record = tree["data"];
  // A null record, or an object without a level, means that nothing is stored yet. A record such
  // as 7 is not empty but unreadable, and Parse gives nothing for it. The two must stay apart,
  // because an empty cloud is filled from this device, which would overwrite progress that merely
  // failed to read.
  const bool isCloudEmpty = record.IsNull() || (record.IsObject() && !HoldsProgress(record));
  if (tree.IsObject() && isCloudEmpty) return {.isEmpty = true};
  return {.cloud = Parse(record)};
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
  // The currency calls add, so the difference is passed: with 120 here and 300 in the record it is
  // 180, and the other way round it is -180.
  CurrencyManager::AddDiamond(diamondCount - CurrencyManager::DiamondCount());
  CurrencyManager::AddFreeBomb(bombCount - CurrencyManager::GetFreeBombCount());
  CrossChallenge::LevelProgressManager::SetCurrentLevel(dailyChallengeLevel, true);
  GameData::SetSideStoryLevel(sideStoryLevel);
  CPlayerPrefs::SetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, challengeWinTime);
  ChallengeGameData::SyncPosition(challengeDay, challengeLevel);
  CPlayerPrefs::Save();
}

}  // namespace brisvane
