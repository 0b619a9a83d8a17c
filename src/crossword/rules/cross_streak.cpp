/*
 * Keeps a daily streak in two stored values, the time of the last claim and the day it counted as.
 * Everything follows from the calendar days since that claim: 0 or less means claimed today, 1
 * continues the streak, and more starts it over.
 */
#include "crossword/rules/cross_streak.h"

#include "frame/storage/cplayer_prefs.h"
#include "frame/time/sync_data.h"
#include "frame/time/time_util.h"

namespace brisvane::CrossChallenge {
namespace {

constexpr const char* kLastClaimKey = "last_cross_challenge_time_v2";
constexpr const char* kStreakDayKey = "cross_challenge_continuous_win";

DateTime LastClaim() { return TimeUtil::UnixTimeStampToDateTime(CPlayerPrefs::GetInt(kLastClaimKey)); }

}  // namespace

int CrossStreak::DaysSinceClaim() { return SyncData::ServerTime().DaysSince(LastClaim()); }

int CrossStreak::Today() {
  const int stored = std::clamp(CPlayerPrefs::GetInt(kStreakDayKey, 1), 1, totalDays);
  if (DaysSinceClaim() <= 0) return stored;
  // After day 3 comes 3 % 7 + 1 = 4, and after day 7 comes 7 % 7 + 1 = 1.
  return DaysSinceClaim() == 1 ? stored % totalDays + 1 : 1;
}

void CrossStreak::RecordClaim() {
  if (DaysSinceClaim() <= 0) return;
  // Must come before the claim time is stored: after that, DaysSinceClaim is 0 and Today would
  // return the old day.
  CPlayerPrefs::SetInt(kStreakDayKey, Today());
  CPlayerPrefs::SetInt(kLastClaimKey, SyncData::GetServerTimestamp());
  CPlayerPrefs::Save();
}

int CrossStreak::SecondsToNextLevel() {
  if (DaysSinceClaim() > 0) return 0;
  // Counts to the midnight after the claim: at 22:00 on that day, 7200 seconds are left.
  return static_cast<int>(LastClaim().Date().AddDays(1).LocalToUnix() - SyncData::GetServerTimestamp());
}

}  // namespace brisvane::CrossChallenge
