#pragma once

#include "engine/core/date_time.h"
#include "engine/storage/preferences.h"
#include "frame/prelude.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {

// The preference store with flags and dates added. Nothing reaches the disk before Save.
class TypedPrefs : public Preferences {
 public:
  static void AddInt(std::string_view key, int value = 1);

  // Stored as 1 and 0; any other number reads as false.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

  // Nothing when the key is absent or holds no date.
  static std::optional<DateTime> FindDateTime(std::string_view key);
  // No value deletes the key.
  static void SetDateTime(std::string_view key, std::optional<DateTime> dateTime);

  static void Save() { Flush(); }
};

class CPlayerPrefs : public TypedPrefs {
 public:
  // Without a default, an absent date reads as now. For "never", pass DateTime().
  static DateTime GetDateTime(std::string_view key, std::optional<DateTime> defaultValue = std::nullopt);

  static bool IsFirstTimePlay();
  static void SetFirstTimePlay(bool isFirstTime);
  static void RecordUseHintOrBomb();
  static void RecordInterstialShowTime();
  static bool IsOverInterstialInterval();
};

}  // namespace brisvane
