#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Facebook's standard app events, most of them borrowed for a milestone of our own.
struct AppEventConstants {
  static constexpr const char* EVENT_PURCHASE_CLICK = "fb_mobile_initiated_checkout";
  static constexpr const char* EVENT_PURCHASE_SUCCESS = "fb_mobile_purchase";
  static constexpr const char* EVENT_PURCHASE_FAILURE = "fb_mobile_purchase_failed";
  static constexpr const char* EVENT_NAME_LEVEL_FINISH = "fb_mobile_level_achieved";
  static constexpr const char* EVENT_NAME_HIGH_LEVEL_FINISH = "fb_mobile_spent_credits";
  static constexpr const char* EVENT_LEVEL_FINISH_VIDEO = "fb_mobile_add_to_wishlist";
  static constexpr const char* EVENT_VIDEO_SHOWN1 = "fb_mobile_achievement_unlocked";
  static constexpr const char* EVENT_VIDEO_SHOWN2 = "fb_mobile_search";
  static constexpr const char* EVENT_LOGIN = "fb_mobile_add_to_cart";
  static constexpr const char* EVENT_RATE_US = "fb_mobile_rate";
};

// Milestones. Each is sent once for each threshold that the remote configuration sets, as a Facebook
// event and as a named one.
class RemoteAnalytics {
 public:
  static void OnLevelFinish(int level);
  // The level-clear page's video button was pressed.
  static void LogLFVideoAdShow();
  // Any rewarded video was started.
  static void LogVideoAdShow2();
  static void LogVideoAdShow3(int count);
  // The home screen was entered for the first time in this run.
  static void LogLogin();
  static void LogRateUs();

  static std::string GetFirebaseInfo();
  static std::string GetRecordLog(const std::string& key1, const std::string& key2) {
    return key1 + "_" + key2;
  }
  static bool IsRecordLog(const std::string& key);
  static void SetRecordLog(const std::string& key);

  static int GetFBLevelFinishValue() { return Threshold("evt_fb_lfz", 50); }
  static int GetFBHighLevelFinishValue() { return Threshold("evt_fb_lf4", 100); }
  static int GetFBVideoAdValue() { return Threshold("evt_fb_fvi", 1); }
  static int GetFBVideoAdValue2() { return Threshold("evt_fb_rv1", 30); }
  static int GetFBVideoAdValue3() { return Threshold("evt_fb_rv2", 50); }
  static int GetLoginFBValue() { return Threshold("evt_fb_hsi", 3); }

  static int GetAdWordsLevelFinishValue() { return Threshold("evt_aw_lfz", 50); }
  static int GetAdWordsHighLevelFinishValue() { return Threshold("evt_aw_lf4", 100); }
  static int GetAdWordsVideoAdValue() { return Threshold("evt_aw_fvi", 1); }
  static int GetAdWordsVideoAdValue2() { return Threshold("evt_aw_rv1", 30); }
  static int GetAdWordsVideoAdValue3() { return Threshold("evt_aw_rv2", 50); }
  static int GetLoginAdWordsValue() { return Threshold("evt_aw_hsi", 3); }

  // Only the Facebook events have switches.
  static bool IsLevelFinishLogEnable() { return IsOn("evt_fb_lfz_on"); }
  static bool IsHighLevelFinishLogEnable() { return IsOn("evt_fb_lf4_on"); }
  static bool IsVideoAdLogEnable() { return IsOn("evt_fb_fvi_on"); }
  static bool IsVideoAdLogEnable2() { return IsOn("evt_fb_rv1_on"); }
  static bool IsVideoAdLogEnable3() { return IsOn("evt_fb_rv2_on"); }
  static bool IsLoginFBLogEnable() { return IsOn("evt_fb_hsi_on"); }
  static bool IsFBRateusLogEnable() { return IsOn("evt_fb_ruf_on"); }

 private:
  static int Threshold(const char* key, int withoutHost);
  static bool IsOn(const char* key);
};

}  // namespace brisvane
