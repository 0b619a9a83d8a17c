/*
 * Turns the game's platform requests into static calls on seven host classes. Initialize looks the
 * classes up by name and keeps a handle for each; every forwarding method then names a host method
 * in text, passes its arguments by position and converts the answer. With an empty handle a call
 * does nothing, and a query gives its fallback: false, 0 or an empty text unless the method names
 * another. An error raised in the host is not caught here and reaches the game code that asked.
 */
#pragma once

#include "engine/app/version.h"
#include "frame/host/host.h"
#include "frame/host/platform_api.h"
#include "frame/prelude.h"

namespace brisvane {

// Each operation as one static call on a class of the host, with a fallback when that class is missing.
class AndroidAPI : public IPlatformAPI {
 public:
  // Run this before the other operations: until then the handles are empty, and even a working
  // host is never asked.
  void Initialize() override;
  void HidePlatformSplash() override { activityClass.Call("hideAndroidSplash"); }
  // The fallback name covers a missing class only. A host that has the class but returns no text
  // gives an empty name.
  std::string GetAppName() override { return activityClass.CallText("getAppName", {}, "Brisvane"); }
  // The engine's own version stands in when the activity class is missing.
  std::string GetVersionName() override {
    return activityClass.CallText("getVersionName", {}, ApplicationVersion());
  }
  std::string GetLaunchURLString() override { return activityClass.CallText("getLaunchURLString"); }
  std::string GetUserKeyword() override { return activityClass.CallText("getUserKeyword"); }
  void ShowToast(const std::string& msg) override;
  // Goes through the ad bridge class, not the activity, so messages logged before that handle is
  // filled are dropped.
  void PrintLog(const std::string& msg) override { adBridgeClass.Call("logMsg", {msg}); }
  void PerformHapticFeedback() override { activityClass.Call("performHapticFeedback"); }
  void ContactUs() override { activityClass.Call("sendFeedback"); }
  void ShareApp() override { activityClass.Call("shareApp"); }
  void RateUs() override { activityClass.Call("rateUs"); }
  void ShowFaq(int type) override { activityClass.Call("showFAQ", {type}); }

  std::string GetHttpHeader() override { return androidUtility.CallText("getHttpHeader"); }
  void SyncTime() override { activityClass.Call("syncTimestamp"); }
  // An empty result may mean a missing activity class as well as an empty answer.
  std::string eud(const std::string& str) override { return activityClass.CallText("EUD", {str}); }
  std::string eudd(const std::string& str) override;

  void ReportEvent(const std::string& category, const std::string& action,
                   const std::string& label) override {
    analyticsHelperClass.Call("sendEvents", {category, action, label});
  }
  // Takes the same three texts in the same order as ReportEvent and goes to the same class; only
  // the host method differs.
  void ReportRealTimeEvent(const std::string& category, const std::string& action,
                           const std::string& label) override {
    analyticsHelperClass.Call("sendRealTimeEvents", {category, action, label});
  }
  // The parameters travel as one text, which is passed on without being parsed or checked.
  void ReportEventByFireBase(const std::string& eventName, const std::string& paramsJson) override {
    firebaseAnalyticsHelperClass.Call("sendEvent", {eventName, paramsJson});
  }
  void RecordFbAppEvent(const std::string& name) override { activityClass.Call("logEvent", {name}); }
  bool IsUserBehaviorLogEnable() override { return activityClass.CallBool("isUserBehaviorLogEnable"); }

  // Without an answer the player counts as one who has not removed the ads.
  bool IsAdFreeUser() override { return activityClass.CallBool("getRemoveAdsUnlocked"); }
  bool IsNoAdsPriceSku(const std::string& sku) override {
    return activityClass.CallBool("isNoAdsPriceSku", {sku});
  }
  std::string GetSkuPrice(const std::string& sku) override {
    return activityClass.CallText("getSkuPrice", {sku});
  }
  void BuyCoin(const std::string& sku) override { activityClass.Call("buyCoins", {sku}); }
  bool IsSubscriptionAvailable() override { return activityClass.CallBool("isSubscriptionAvailable"); }
  void BuySubscription(const std::string&) override {}
  bool TryVerifyGiftCode(const std::string& giftCode) override;
  bool IsShowWelcomReward() override { return activityClass.CallBool("isShowWelcomReward"); }

  std::string GetConfigString(bool force) override;
  // False covers both a key that is off and a host that gives no answer.
  bool IsFucEnableByRemoteKey(const std::string& key) override {
    return remoteConfigHelper.CallBool("isKeyEnable", {key});
  }
  // The caller's default is used when the class is missing or the host returns no result, so
  // choose one that the game can run with.
  int GetValueByRemoteKey(const std::string& key, int defaultValue) override {
    return remoteConfigHelper.CallInt("getValueByKey", {key}, defaultValue);
  }
  std::string GetTestConfig() override { return activityClass.CallText("getConfig"); }
  std::string GetTestGroup() override { return activityClass.CallText("getTestGroup"); }
  int GetColorHintMarkTestGroup() override { return activityClass.CallInt("getColorHintMarkTestGroup"); }
  // The method text has to match the host's spelling exactly. The compiler does not check it, so
  // renaming the C++ method must leave the text alone.
  void QureyUserGroup(int level, int error, int hint) override {
    activityClass.Call("qureyUserGroup", {level, error, hint});
  }
  bool IsHill() override { return activityClass.CallBool("isHill"); }
  std::string GetActConfig() override { return activityClass.CallText("getActCfg"); }

  // The one yes-or-no query here that falls back to true: with no answer, notifications count as
  // on.
  bool IsNotificationOn() override {
    return userNotificationManagerClass.CallBool("isNotificationOn", {}, true);
  }
  void SetIsNotificationOn(bool isOn) override {
    // Host arguments are ints or texts, so the flag travels as 1 or 0.
    userNotificationManagerClass.Call("setIsNotificationOn", {isOn ? 1 : 0});
  }
  void RequestNotification() override {}
  void RequestNotificationOnLevelStart(int) override {}
  bool ShouldOpenWordPage() override { return userNotificationManagerClass.CallBool("shouldOpenWordPage"); }
  // This and the other IsFrom queries ask the activity, while the notification settings belong to
  // the notification manager's class.
  bool IsFromHintVideoNotify() override { return activityClass.CallBool("isHintVideoNotify"); }
  bool IsFromThreestarNotify() override { return activityClass.CallBool("isGamePlayNotify"); }
  bool IsFromLoginRewardNotify() override { return activityClass.CallBool("isLoginRewardNotify"); }
  bool IsFromChallengeNotify() override { return activityClass.CallBool("isChallengeNotify"); }
  bool IsFromPlayAgainNotify() override { return activityClass.CallBool("isPlayAgainNotify"); }
  bool IsFromUnlockNextChapterNotify() override {
    return activityClass.CallBool("isUnlockNextChapterNotify");
  }
  // Gives 0 when the host has no answer, so callers need to be ready for a number that is no
  // recommendation.
  int GetRecommendLevel() override { return activityClass.CallInt("getLevelFromGamePlayNotify"); }
  void RecordMaxLevelCount(int count) override { activityClass.Call("recordMaxLevelCount", {count}); }
  void RecordPassedLevelInfos(const std::string& info) override {
    activityClass.Call("recordPassedLevelInfos", {info});
  }
  void RecordNone3StarPassedLevel(int level) override {
    activityClass.Call("recordNone3StarPassedLevel", {level});
  }
  void RecordMaxPassedLevel(int level) override { activityClass.Call("recordMaxPassedLevel", {level}); }
  void ResetCurLevelRetryTimes() override { activityClass.Call("resetCurLevelRetryTimes"); }
  void RecordCurLevelFailureTimes() override;
  void ReportFirstOperationFromNtf() override {
    userNotificationManagerClass.Call("recordFirstOperationFromNtf");
  }
  // Ten values matched by position alone. Keep the list below in the order of the parameters:
  // swapping two ints, such as hint and balance, would still compile.
  void RecordCurrentStatus(int wrong, int illegal, int hint, int balance, int level,
                           const std::string& answer, const std::string& letters, int nextUnLockToolLevel,
                           const std::string& nextUnLockToolName, int bombs) override {
    userNotificationManagerClass.Call(
        "recordCurrentStatus", {wrong, illegal, hint, balance, level, answer, letters, nextUnLockToolLevel,
                                nextUnLockToolName, bombs});
  }

  bool IsAppInstalled(const std::string& pkg_appStoreId) override {
    return androidUtility.CallBool("isAppInstalled", {pkg_appStoreId});
  }
  // False also stands for a missing utility class, so it does not prove that the host tried to
  // open the link.
  bool OpenInMarket(const std::string& url) override {
    return androidUtility.CallBool("openInMarketWithUrl", {url});
  }
  void TrackTrVideoAdClickLog(const std::string& appId, const std::string& pkg,
                              const std::string& analyticsCate, const std::string& adId) override {
    androidUtility.Call("trackTrVideoAdClickLog", {appId, pkg, analyticsCate, adId});
  }
  // The place is sent as text, which makes all four arguments texts: place 3 goes out as "3".
  void SendTrfMtLog(const std::string& logType, int place, const std::string& key,
                    const std::string& pkg) override {
    androidUtility.Call("sendTrfMtLog", {logType, std::to_string(place), key, pkg});
  }

  // This and the two queries below are not part of IPlatformAPI, so a caller needs an AndroidAPI
  // to reach them. Each gives 0 without an answer.
  int GetPlayTestMode() { return activityClass.CallInt("getPlayTestMode"); }
  int GetLevelTestGroup() { return activityClass.CallInt("GetLevelTestGroup"); }
  int GetFrozenTestGroup() { return activityClass.CallInt("GetFrozenTestGroup"); }

 private:
  // All handles start empty, and only Initialize fills them. They are private, so a derived class
  // that overrides Initialize without calling this one leaves them empty for good.
  HostClass activityClass;
  HostClass analyticsHelperClass;
  HostClass firebaseAnalyticsHelperClass;
  HostClass adBridgeClass;
  HostClass userNotificationManagerClass;
  HostClass androidUtility;
  HostClass remoteConfigHelper;
};

}  // namespace brisvane
