/*
 * Keeps the daily streak in the preferences: a win on the next day extends it, while a longer gap
 * or a completed week starts it again at 1.
 */
#include "home/rules/reward_data.h"

#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {

int RewardData::ReadData() {
  lastlandingDate = CPlayerPrefs::GetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, DateTime());
  progress = CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_CONTINUOUS_WIN, 1);
  const DateTime now = DateTime::Now();
  const int64_t days = GameData::TimeSpace(now, lastlandingDate);
  // Returns before anything is saved, so the stored date and streak stay as they were.
  if (days < 1) return 0;
  // A streak of 3 becomes 4 after one day but 1 after two, and a streak of 7 also goes back to 1.
  const bool goesOn = days == 1 && progress >= 1 && progress < kStreakDays;
  SaveData(now, goesOn ? progress + 1 : 1);
  return progress;
}

void RewardData::SaveData(DateTime date, int streak) {
  lastlandingDate = date;
  progress = streak;
  CPlayerPrefs::SetDateTime(PrefKeys::LAST_CHALLENGE_WIN_TIME, date);
  CPlayerPrefs::SetInt(PrefKeys::CHALLENGE_CONTINUOUS_WIN, streak);
}

}  // namespace brisvane
