/*
 * Turns counts of levels, videos and login days into analytics events that are sent once per
 * threshold. Each entry point passes its count to a Facebook milestone and a named one, which ask
 * DueFlag whether the threshold is reached and still unsent, send the event and then store the
 * flag. Thresholds and the Facebook switches are asked of the platform on each call. The counts
 * and the sent flags live in the preferences, so they outlast a run.
 */
#include "commerce/rules/remote_analytics.h"

#include "commerce/rules/analytics.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/time_util.h"

namespace brisvane {
namespace {

constexpr const char* kLevelClearVideosKey = "lf_video_cnt";
constexpr const char* kVideosKey = "free_coins_video_cnt_new";
constexpr const char* kLoginDaysKey = "login_daynum";
constexpr const char* kLastLoginKey = "last_record_login_datetime";

constexpr int kMostVideosCounted = 5000;
constexpr int kMostLoginDays = 99;
constexpr int kVideosBeforeLoginMilestone = 2;
constexpr int kTopRating = 5;

// The flag to set, when the milestone is reached and has not been sent at this threshold.
std::optional<std::string> DueFlag(int count, int threshold, const char* flagPrefix) {
  // The threshold is part of the flag's name, as in "fb_lf_50". When the configuration moves it to
  // 60, the flag becomes "fb_lf_60" and the milestone can be sent again.
  std::string flag = RemoteAnalytics::GetRecordLog(flagPrefix, std::to_string(threshold));
  if (count < threshold || RemoteAnalytics::IsRecordLog(flag)) return std::nullopt;
  return flag;
}

void FacebookMilestone(int count, int threshold, const char* flagPrefix, bool (*isOn)(), const char* event) {
  const auto flag = DueFlag(count, threshold, flagPrefix);
  // With the switch off no flag is stored, so the event is still due at a later call, once the
  // switch is on.
  if (!flag || !isOn()) return;
  Reg::PlatformAPI->RecordFbAppEvent(event);
  RemoteAnalytics::SetRecordLog(*flag);
}

void NamedMilestone(int count, int threshold, const char* flagPrefix, const char* stem) {
  const auto flag = DueFlag(count, threshold, flagPrefix);
  if (!flag) return;
  // The name carries the threshold and not the count: level 57 with a threshold of 50 sends
  // "level_finish_50".
  FirebaseAnalyticsUtil::SendEvent(stem + std::to_string(threshold), RemoteAnalytics::GetFirebaseInfo());
  RemoteAnalytics::SetRecordLog(*flag);
}

void StoreCount(const char* key, int count) {
  CPlayerPrefs::SetInt(key, count);
  CPlayerPrefs::Save();
}

void CountVideo(const char* key, void (*runMilestones)(int count)) {
  const int before = CPlayerPrefs::GetInt(key);
  // Checked before counting, so 5000 still becomes 5001; from then on neither the count nor the
  // milestones move.
  if (before > kMostVideosCounted) return;
  runMilestones(before + 1);
  StoreCount(key, before + 1);
}

}  // namespace

void RemoteAnalytics::OnLevelFinish(int level) {
  FacebookMilestone(level, GetFBLevelFinishValue(), "fb_lf", IsLevelFinishLogEnable,
                    AppEventConstants::EVENT_NAME_LEVEL_FINISH);
  // Shares its prefix with the call above, so the threshold alone tells the flags apart: 50 and
  // 100 give "fb_lf_50" and "fb_lf_100". Were both set to the same value, a send by the first
  // would block the second.
  FacebookMilestone(level, GetFBHighLevelFinishValue(), "fb_lf", IsHighLevelFinishLogEnable,
                    AppEventConstants::EVENT_NAME_HIGH_LEVEL_FINISH);
  NamedMilestone(level, GetAdWordsLevelFinishValue(), "adw_lf", "level_finish_");
  NamedMilestone(level, GetAdWordsHighLevelFinishValue(), "adw_lf", "level_finish_");
}

void RemoteAnalytics::LogLFVideoAdShow() {
  CountVideo(kLevelClearVideosKey, [](int count) {
    FacebookMilestone(count, GetFBVideoAdValue(), "fb_vas", IsVideoAdLogEnable,
                      AppEventConstants::EVENT_LEVEL_FINISH_VIDEO);
    NamedMilestone(count, GetAdWordsVideoAdValue(), "adw_vas", "finish_video_");
  });
}

void RemoteAnalytics::LogVideoAdShow2() {
  CountVideo(kVideosKey, [](int count) {
    FacebookMilestone(count, GetFBVideoAdValue2(), "fb_rv1", IsVideoAdLogEnable2,
                      AppEventConstants::EVENT_VIDEO_SHOWN1);
    NamedMilestone(count, GetAdWordsVideoAdValue2(), "adw_rv1", "reward_video_");
    // Hands on the count already raised for this video. Counting again there would make one video
    // count twice.
    LogVideoAdShow3(count);
  });
}

void RemoteAnalytics::LogVideoAdShow3(int count) {
  FacebookMilestone(count, GetFBVideoAdValue3(), "fb_rv2", IsVideoAdLogEnable3,
                    AppEventConstants::EVENT_VIDEO_SHOWN2);
  NamedMilestone(count, GetAdWordsVideoAdValue3(), "adw_rv2", "reward_video_");
}

void RemoteAnalytics::LogLogin() {
  int days = CPlayerPrefs::GetInt(kLoginDaysKey);
  const DateTime now = DateTime::Now();
  // A further call on the same day leaves the count alone but still runs the milestones below, so
  // one held back for want of videos can go out later that day.
  if (TimeUtil::CalculateDays(now, CPlayerPrefs::GetDateTime(kLastLoginKey, DateTime())) >= 1) {
    CPlayerPrefs::SetDateTime(kLastLoginKey, now);
    ++days;
  }
  // At 99 a further day makes 100 and returns here unsaved, so the stored count stays at 99. Below
  // that, StoreCount's save also writes the date set above.
  if (days > kMostLoginDays) return;
  // Reads the count kept by LogVideoAdShow2; videos counted by LogLFVideoAdShow alone do not open
  // this gate.
  if (CPlayerPrefs::GetInt(kVideosKey) >= kVideosBeforeLoginMilestone) {
    FacebookMilestone(days, GetLoginFBValue(), "fb_lgn", IsLoginFBLogEnable, AppEventConstants::EVENT_LOGIN);
    NamedMilestone(days, GetLoginAdWordsValue(), "adw_lgn", "home_start_");
  }
  StoreCount(kLoginDaysKey, days);
}

void RemoteAnalytics::LogRateUs() {
  // Count and threshold are equal, so the milestone is due at once, and the stored flag alone
  // keeps it from repeating.
  FacebookMilestone(kTopRating, kTopRating, "fb_rate_us", IsFBRateusLogEnable,
                    AppEventConstants::EVENT_RATE_US);
  NamedMilestone(kTopRating, kTopRating, "adw_rate_us", "rate_us_");
}

std::string RemoteAnalytics::GetFirebaseInfo() {
  return Json::Object({{"info", FirebaseAnalyticsUtil::LevelAndBalance()}}).Dump();
}

bool RemoteAnalytics::IsRecordLog(const std::string& key) { return CPlayerPrefs::GetBool(key); }

void RemoteAnalytics::SetRecordLog(const std::string& key) {
  CPlayerPrefs::SetBool(key, true);
  CPlayerPrefs::Save();
}

int RemoteAnalytics::Threshold(const char* key, int withoutHost) {
  return Reg::PlatformAPI->GetValueByRemoteKey(key, withoutHost);
}

bool RemoteAnalytics::IsOn(const char* key) { return Reg::PlatformAPI->IsFucEnableByRemoteKey(key); }

}  // namespace brisvane
