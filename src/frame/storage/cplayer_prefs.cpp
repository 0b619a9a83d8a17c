/*
 * Adds typed reads and writes to the preference store, and on top of them the game's own records,
 * such as first play and the last interstitial. Some setters save at once, others leave it to a
 * later Save.
 */
#include "frame/storage/cplayer_prefs.h"

#include "frame/config/config_controller.h"
#include "frame/time/time_util.h"

namespace brisvane {

void TypedPrefs::AddInt(std::string_view key, int value) {
  // The sum is made in 64 bits and then clamped, so a full counter stays at its limit instead of
  // wrapping round.
  SetInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{GetInt(key)} + value, INT32_MIN, INT32_MAX)));
}

bool TypedPrefs::GetBool(std::string_view key, bool defaultValue) {
  return HasKey(key) ? GetInt(key) == 1 : defaultValue;
}

std::optional<DateTime> TypedPrefs::FindDateTime(std::string_view key) {
  return DateTime::Parse(GetString(key));
}

void TypedPrefs::SetDateTime(std::string_view key, std::optional<DateTime> dateTime) {
  dateTime ? SetString(key, dateTime->ToString()) : DeleteKey(key);
}

DateTime CPlayerPrefs::GetDateTime(std::string_view key, std::optional<DateTime> defaultValue) {
  // The fallback is not stored, so an absent key read twice may give two different times.
  return FindDateTime(key).value_or(defaultValue.value_or(DateTime::Now()));
}

// An absent key means yes, so a new player needs no setup.
bool CPlayerPrefs::IsFirstTimePlay() { return GetBool(PrefKeys::PREF_KEY_IS_FIRST_PLAY, true); }

void CPlayerPrefs::SetFirstTimePlay(bool isFirstTime) {
  SetBool(PrefKeys::PREF_KEY_IS_FIRST_PLAY, isFirstTime);
  Save();
}

void CPlayerPrefs::RecordUseHintOrBomb() { AddInt(PrefKeys::USE_HINT_AND_BOMD_COUNT); }

void CPlayerPrefs::RecordInterstialShowTime() {
  SetInt(PrefKeys::LAST_SHOW_INTERSTIAL_TIME, TimeUtil::GetCurrentUnixTimeStamp());
  Save();
}

bool CPlayerPrefs::IsOverInterstialInterval() {
  const int64_t last = GetInt(PrefKeys::LAST_SHOW_INTERSTIAL_TIME);
  // The interval must be exceeded: with 60, a difference of 60 is still false and 61 is true.
  return TimeUtil::GetCurrentUnixTimeStamp() - last > ConfigController::GetInterstialInterval();
}

}  // namespace brisvane
