/*
 * Finds the host classes that the bridge talks to and holds the operations that need more than a
 * forwarding line. Initialize fills the handles that the header's methods share, so it goes first.
 * Later calls pass through a handle to the host, with the level and the diamond count read from
 * GameHooks where they are needed.
 */
#include "frame/host/android_api.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/game_hooks.h"

namespace brisvane {

void AndroidAPI::Initialize() {
  const std::pair<HostClass*, const char*> handles[] = {
      {&activityClass, HostClass::kActivity},
      {&analyticsHelperClass, "com.brisvane.mobile.analytics.AnalyticsHelper"},
      {&firebaseAnalyticsHelperClass, "com.brisvane.mobile.analytics.FirebaseAnalyticsHelper"},
      {&adBridgeClass, HostClass::kAdBridge},
      {&userNotificationManagerClass, "com.brisvane.mobile.notification.UserNotificationManager"},
      {&androidUtility, "com.brisvane.mobile.util.Utility"},
      {&remoteConfigHelper, "com.brisvane.mobile.config.RemoteConfigHelper"},
  };
  // Order matters: the first missing class ends the loop, and the handles after it stay empty.
  for (const auto& [handle, name] : handles) {
    *handle = HostClass::Find(name);
    if (!*handle) return Log::Info("API initialize failed!");
  }
}

void AndroidAPI::ShowToast(const std::string& msg) { DialogManager::ShowToast(msg); }

std::string AndroidAPI::eudd(const std::string& str) {
  // The bodies stay out of the log: they hold the player's private data.
  PrintLog("eudd：");
  std::string encoded = activityClass.CallText("EUDD", {str});
  PrintLog("eudd after：");
  return encoded;
}

bool AndroidAPI::TryVerifyGiftCode(const std::string& giftCode) {
  // An empty handle drops calls silently, so without this check the method would claim that the
  // code was sent.
  if (!activityClass || giftCode.empty()) return false;
  activityClass.Call("verifyGiftCode", {giftCode});
  return true;
}

std::string AndroidAPI::GetConfigString(bool force) {
  if (!activityClass) return {};
  const std::string level = std::to_string(GameHooks::Get().currentLevel());
  const std::string balance = std::to_string(GameHooks::Get().diamondCount());
  // Arguments go by position: level second, balance third, the flag last, the numbers and the flag
  // as text.
  return activityClass.CallText("getConfigString",
                                {"", level, balance, "", "", "", "", "", "", "", force ? "True" : "False"});
}

// The level is read at the time of the call, so report a failure before the current level changes.
void AndroidAPI::RecordCurLevelFailureTimes() {
  activityClass.Call("recordCurLevelFailureTimes", {GameHooks::Get().currentLevel()});
}

}  // namespace brisvane
