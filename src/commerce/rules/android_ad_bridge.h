#pragma once

#include "frame/base/singleton.h"
#include "frame/host/host.h"
#include "frame/prelude.h"

namespace brisvane {

// The host's ads, each slot addressed by its view id, and the notices that the host sends the same
// way. Without a host nothing loads and nothing is ready.
class AndroidAdBridge : public MonoSingleton<AndroidAdBridge> {
 public:
  // The name to which the host sends its answers.
  static constexpr const char* kReceiverName = "AndroidAdBridge";

  void LoadAd(int viewId) const { adBridgeClass.Call("loadAd", {viewId}); }
  void ShowAd(int viewId) const { adBridgeClass.Call("showAd", {viewId}); }
  bool IsAdLoaded(int viewId) const { return adBridgeClass.CallBool("isAdLoaded", {viewId}); }
  bool IsAdLoadedWhenShow(int viewId) const;
  bool IsLoadAdOnVideoClose(int viewId) const {
    return adBridgeClass.CallBool("isLoadAdOnVideoClose", {viewId});
  }
  std::string GetTransferFlowAds() const { return adBridgeClass.CallText("getTransferFlowAds"); }

  // One callback for each view id; a later one replaces it.
  void RegisterAdLoaded(int viewId, Action callback) { adLoadedActions[viewId] = std::move(callback); }
  void RegisterAdRewarded(int viewId, Action callback) { adRewardedActions[viewId] = std::move(callback); }
  void RegisterAdClicked(int viewId, Action callback) { adClickedActions[viewId] = std::move(callback); }
  void RegisterAdClosed(int viewId, Action callback) { adClosedActions[viewId] = std::move(callback); }
  void RegisterAdFailure(int viewId, Action callback) { adFailureActions[viewId] = std::move(callback); }

 protected:
  void Created() override;

 private:
  using Actions = std::map<int, Action>;

  void ListenForAd(const char* method, const Actions& actions);
  void ListenForNotices();

  HostClass adBridgeClass;
  Actions adLoadedActions;
  Actions adRewardedActions;
  Actions adClickedActions;
  Actions adClosedActions;
  Actions adFailureActions;
};

}  // namespace brisvane
