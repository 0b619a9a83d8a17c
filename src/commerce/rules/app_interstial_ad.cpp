/*
 * Puts the ad-free check in front of the bridge's interstitial calls: for an ad-free user, loading
 * and showing do nothing and both readiness checks answer false. The platform is asked on each
 * call and nothing is cached here, so a changed status counts from the next call.
 */
#include "commerce/rules/app_interstial_ad.h"

#include "commerce/rules/android_ad_bridge.h"
#include "frame/reg.h"
#include "liveops/rules/transfer_flow_ad_manager.h"

namespace brisvane {

bool AppInterstialAd::CheckNoInterstitialAd() { return Reg::PlatformAPI->IsAdFreeUser(); }

void AppInterstialAd::LoadAd(int viewId) {
  if (CheckNoInterstitialAd()) return;
  AndroidAdBridge::Instance->LoadAd(viewId);
  TransferFlowAdManager::PreLoadInterstialAd();
}

void AppInterstialAd::ShowAd(int viewId) {
  if (!CheckNoInterstitialAd()) AndroidAdBridge::Instance->ShowAd(viewId);
}

bool AppInterstialAd::isAdLoaded(int viewId) {
  return !CheckNoInterstitialAd() && AndroidAdBridge::Instance->IsAdLoaded(viewId);
}

bool AppInterstialAd::isAdLoadedWhenShow(int viewId) {
  return !CheckNoInterstitialAd() && AndroidAdBridge::Instance->IsAdLoadedWhenShow(viewId);
}

}  // namespace brisvane
