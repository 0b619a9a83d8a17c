// The half of UserStrategy that paces the ads.
#include "commerce/rules/user_strategy.h"
#include "frame/config/config_controller.h"
#include "frame/helpers/records.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "frame/time/time_util.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// With the built-in digits the first level to offer a video is 12, since 11 ends in 1.
constexpr int kFirstVideoLevel = 11;
constexpr std::array kVideoLastDigits{2, 4, 7, 9};
constexpr int kSecondsAfterVideo = 60;
constexpr int kFirstFloatAdLevel = 20;

// Up to `level`, an interstitial follows every level that `times` divides.
struct AdMultipleInfo {
  int level = 0;
  int times = 0;
};

// With the built-in table, level 20 falls under {20, 50} and gets no ad, level 21 falls under {80,
// 3} and gets one, and levels 81 to 1000 get one each. A remote trigger replaces the whole table.
std::vector<AdMultipleInfo> Cadence() {
  const Json trigger = ConfigController::GetTrigger("interstial");
  if (trigger.IsNull()) return {{20, 50}, {80, 3}, {1000, 1}};
  std::vector<AdMultipleInfo> table;
  for (const Json& entry : trigger["multiple"].Items()) {
    if (!entry.IsNull()) table.push_back({entry["level"].AsInt(), entry["times"].AsInt()});
  }
  // ShouldLoadInterstialAd takes the first row that reaches the level, so the rows must ascend;
  // otherwise a wide row could hide a narrower one.
  std::ranges::sort(table, {}, &AdMultipleInfo::level);
  return table;
}

bool IsSoonAfterVideo() {
  const int64_t now = TimeUtil::GetCurrentUnixTimeStamp();
  return now - CPlayerPrefs::GetInt(PrefKeys::LAST_VIDEO_AD_SHOW_TIME) < kSecondsAfterVideo;
}

}  // namespace

bool UserStrategy::ShouldShowLevelClearAd(int level) {
  if (level < kFirstVideoLevel) return false;
  const Json digits = ConfigController::GetTrigger("levelReward");
  if (digits.IsNull()) return std::ranges::count(kVideoLastDigits, level % 10) > 0;
  return std::ranges::count(digits.AsInts(), level % 10) > 0;
}

bool UserStrategy::ShouldLoadInterstialAd(int level) {
  const std::vector<AdMultipleInfo> table = Cadence();
  const AdMultipleInfo* entry =
      FirstWhere(table, [&](const AdMultipleInfo& row) { return row.level >= level; });
  // A level beyond the last row has no cadence and gets no interstitial.
  if (!entry) return false;
  // A times of 0 would divide by zero. Using the level itself as remainder switches the ads off
  // for that row, as a positive level is not 0.
  const int remainder = entry->times == 0 ? level : level % entry->times;
  Reg::PlatformAPI->PrintLog(fmt::format("{},{},{}", level, entry->times, remainder));
  return remainder == 0;
}

bool UserStrategy::ShouldShowInterstialAd(int level) {
  if (Reg::PlatformAPI->IsAdFreeUser()) return false;
  // Each waiting rule has its own remote switch, and its clock is consulted just when that switch
  // is on. A refusal here also skips the cadence check and its log line.
  if (ConfigController::IsVideoAdInterval() && IsSoonAfterVideo()) return false;
  if (ConfigController::GetInterstialIntervalEnable() >= 1 && !CPlayerPrefs::IsOverInterstialInterval())
    return false;
  return ShouldLoadInterstialAd(level);
}

bool UserStrategy::IsShowFloatAd() {
  const int level = GameData::CurrentLevel;
  // From level 20 on this gives 23, 28, 33, 38 and so forth.
  return level >= kFirstFloatAdLevel && (level % 10 == 3 || level % 10 == 8);
}

bool UserStrategy::IsShowInHouseAdInFinal() { return GameData::IsLastLevel(GameData::CurrentLevel); }

}  // namespace brisvane
