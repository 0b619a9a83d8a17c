#pragma once

#include "frame/prelude.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane {

struct OpePrefKeys {
  static constexpr const char* BANK_COINS = "bank_coins";
  static constexpr const char* FIRST_SHOW_DRIFT_BOTTLE = "first_show_drift_bottle";
  static constexpr const char* WHEEL_DONE_GUIDE = "wheel_done_guide";
  static constexpr const char* WHEEL_LEVEL_VID = "wheel_level_vid";
  static constexpr const char* WORDDICE_WIN_COUNT = "worddice_win_count";
  static constexpr const char* WORDDICE_ABI = "worddice_abi";
  static constexpr const char* IS_ENTERED_TAB_SHOP = "is_entered_tab_shop";
  static constexpr const char* IS_ENTERED_TAB_RANKING = "is_entered_tab_ranking";
};

// The same store as CPlayerPrefs, with lists added. Nothing reaches the disk before Save.
class OpeCPlayerPrefs : public TypedPrefs {
 public:
  // As "3,0,12". An empty list deletes the key.
  static void SetIntList(std::string_view key, const std::vector<int>& numbers);
  // Nothing when the key is absent or holds no such list.
  static std::optional<std::vector<int>> GetIntList(std::string_view key);

  // Without a default, an absent date reads as the server's time.
  static DateTime GetDateTime(std::string_view key, std::optional<DateTime> defaultValue = std::nullopt);

  static void ClearTabOpenRecord();
};

}  // namespace brisvane
