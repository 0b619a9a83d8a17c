#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The remote configuration. Each query asks the host again, so a new one takes effect at once.
class ConfigController {
 public:
  // Null when the key, or the whole configuration, is missing.
  static Json GetTrigger(std::string_view key);
  static Json GetServerTrigger(std::string_view key) { return GetTrigger(key); }

  static int GetInterstialInterval() { return Number("interstial", "interval", 60); }
  static int GetInterstialIntervalEnable() { return Number("interstial", "interval_enable", 1); }
  static bool IsVideoAdInterval() { return Number("video_interval") == 1; }

  static int GetInitCoinCount() { return Number("coin", "init", 100); }
  static int GetLevelClearCoinCount() { return Number("coin", "level_clear", 100); }
  static int GetChapterClearCoinCount() { return Number("coin", "chapter_clear", 20); }
  static int GetFreeCoinsCount() { return Number("coin", "free_coin", 50); }
  static int GetVerifyIAPEnabled() { return Number("verify_iap", 1); }

  static bool IsSignInTest() { return Number("signin_test") == 1; }
  static bool IsCrossModeEnabled() { return Number("cross_mode") != 0; }
  static bool IsHdlvEnabled() { return Number("hdlvl_enable") != 0; }
  static bool ShouldShowBank() { return Number("bank") == 1; }
  static bool ShouldShowWheelGame() { return Number("wheel") == 1; }
  static bool ShouldShowDriftBottle() { return Number("dribot") == 1; }
  static bool ShouldShowWallpaper() { return Number("wlpap") == 1; }
  static bool ShouldShowMoleOnline() { return Number("mlebtl") == 1; }

  static bool IsTrfAdHomeEntryEnable() { return Number("trf_ad", "home_entry", 0) > 0; }
  static bool IsTrfAdShopEntryEnable() { return Number("trf_ad", "shop_entry", 0) > 0; }
  static bool IsTrfIntsAdEnable() { return Number("trf_ad", "interstial", 0) > 0; }

 private:
  // Only a missing top-level key gives `whenMissing`; anything else that is no number reads 0.
  static int Number(std::string_view key, int whenMissing = 0);
  static int Number(std::string_view key, std::string_view innerKey, int whenMissing);
};

}  // namespace brisvane
