/*
 * Connects the host's ad class with the game. Created finds that class, subscribes to the host's
 * ad messages and notices, and then lets VideoController and AppHintRewardAd set themselves up. An
 * ad message carries a view id as text, which is looked up in the map for that event only when the
 * message arrives, so callbacks registered later are found too.
 */
#include "commerce/rules/android_ad_bridge.h"

#include "commerce/rules/video_controller.h"
#include "frame/audio/audio_manager.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/rules/free_coins.h"
#include "liveops/rules/transfer_flow_ad_manager.h"

namespace brisvane {
namespace {

void OnKeywordCallback(const std::string& keyword) {
  CPlayerPrefs::SetString(PrefKeys::LAUNCHER_KEYWORD, keyword);
  CPlayerPrefs::Save();
}

void OnNewPkgInstalled(const std::string& pkg) {
  TransferFlowAdManager::RecordTrfItemAdInstalled(pkg);
  TransferFlowAdManager::RecordTrfIntsAdInstalled(pkg);
  // Emitted last, so listeners run after both records have been made.
  TrfEvent::TransFlowAdInstalled.Emit(pkg);
}

}  // namespace

REGISTER_COMPONENT(AndroidAdBridge);

void AndroidAdBridge::Created() {
  MonoSingleton::Created();
  adBridgeClass = HostClass::Find(HostClass::kAdBridge);
  // Not fatal: the listeners and callbacks below are set up all the same.
  if (!adBridgeClass) Log::Info("The host has no ad bridge");
  ListenForAd("OnAdLoaded", adLoadedActions);
  ListenForAd("OnAdRewarded", adRewardedActions);
  ListenForAd("OnAdClicked", adClickedActions);
  ListenForAd("OnAdClosed", adClosedActions);
  ListenForAd("OnAdFailure", adFailureActions);
  ListenForNotices();
  VideoController::Setup();
  AppHintRewardAd::RegisterAllAdCallbacks(*this);
}

bool AndroidAdBridge::IsAdLoadedWhenShow(int viewId) const {
  try {
    // A host call that fails counts as "not loaded", so a caller gets an answer instead of an
    // exception.
    return adBridgeClass.CallBool("isAdLoadedWhenShow", {viewId});
  } catch (const HostError&) {
    return false;
  }
}

// Keeps a reference to `actions`, which must therefore be one of the bridge's own maps and not a
// temporary. The text "5" runs the callback of view id 5; text that is no number, or an id without
// a callback, is ignored.
void AndroidAdBridge::ListenForAd(const char* method, const Actions& actions) {
  Host::Listen(this, kReceiverName, method, [&actions](const std::string& text) {
    const auto viewId = StringUtil::ParseInt(text);
    if (!viewId || !actions.contains(*viewId)) return;
    // A copy, since a callback may replace itself.
    if (const Action callback = actions.at(*viewId)) callback();
  });
}

void AndroidAdBridge::ListenForNotices() {
  // For notices whose text does not matter; the last two below need theirs and so call
  // Host::Listen directly.
  const auto listen = [this](const char* method, Action action) {
    Host::Listen(this, kReceiverName, method, [action](const std::string&) { action(); });
  };
  listen("OnVideoShown", [] { AudioManager::Instance->PauseBackgroundMusic(); });
  listen("OnVideoClosed", [] { AudioManager::Instance->ResumeBackgroundMusic(); });
  listen("OnInstantWakeInvoke", ShowWelcomeRewardIfDue);
  listen("OnReUpdate", [] { Reg::PlatformAPI->GetConfigString(true); });
  Host::Listen(this, kReceiverName, "OnKeywordCallback", OnKeywordCallback);
  Host::Listen(this, kReceiverName, "OnNewPkgInstalled", OnNewPkgInstalled);
}

}  // namespace brisvane
