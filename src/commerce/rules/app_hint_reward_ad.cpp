/*
 * Holds the rewarded-video placements as static objects, each bound to a view id, and routes the
 * bridge's answers to them. The lambdas given to the bridge capture the placement and read its
 * OnVideo actions only when an answer comes, so these may be set or replaced after registration.
 * Loading and showing go through AndroidAdBridge::Instance.
 */
#include "commerce/rules/app_hint_reward_ad.h"

#include "commerce/rules/android_ad_bridge.h"
#include "commerce/rules/remote_analytics.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/time_util.h"

namespace brisvane {
namespace {

// Assigns in place: the callbacks of the ended run are dropped, while the address and view id of
// each placement stay the same.
const OnRunEnd kReset([] {
  for (AppHintRewardAd* placement : AppHintRewardAd::All()) *placement = AppHintRewardAd(placement->ViewId);
});

// By value, since a callback may replace itself.
void RunIfSet(Action callback) {
  if (callback) callback();
}

}  // namespace

// The ids must differ, since the bridge keeps one callback per id and a later registration
// replaces the earlier. 2 is taken by AppInterstialAd.
AppHintRewardAd AppHintRewardAd::LevelClear{1};
AppHintRewardAd AppHintRewardAd::ChapterClear{3};
AppHintRewardAd AppHintRewardAd::FreeHint{4};
AppHintRewardAd AppHintRewardAd::LuckySpin{5};
AppHintRewardAd AppHintRewardAd::ShopAd{6};
AppHintRewardAd AppHintRewardAd::ObjectUpgrade{7};
AppHintRewardAd AppHintRewardAd::ShopCloseFreeCoins{8};
AppHintRewardAd AppHintRewardAd::LuckySpinNotifyAd{100};
AppHintRewardAd AppHintRewardAd::WelBack{101};

// A placement left out of this list gets neither its callbacks nor the reset at the end of a run.
std::array<AppHintRewardAd*, 9> AppHintRewardAd::All() {
  return {&LevelClear,    &FreeHint,           &ChapterClear,      &LuckySpin, &ShopAd,
          &ObjectUpgrade, &ShopCloseFreeCoins, &LuckySpinNotifyAd, &WelBack};
}

void AppHintRewardAd::LoadAd() const { AndroidAdBridge::Instance->LoadAd(ViewId); }

bool AppHintRewardAd::IsLoaded() const { return AndroidAdBridge::Instance->IsAdLoaded(ViewId); }

bool AppHintRewardAd::IsLoadedWhenShow() const {
  return AndroidAdBridge::Instance->IsAdLoadedWhenShow(ViewId);
}

void AppHintRewardAd::ShowAd() const {
  AndroidAdBridge::Instance->ShowAd(ViewId);
  RemoteAnalytics::LogVideoAdShow2();
}

void AppHintRewardAd::RegisterCallbacks(AndroidAdBridge& adBridge) {
  adBridge.RegisterAdLoaded(ViewId, [this] { RunIfSet(OnVideoLoaded); });
  adBridge.RegisterAdRewarded(ViewId, [this] { RunIfSet(OnVideoRewarded); });
  adBridge.RegisterAdClicked(ViewId, [this] { RunIfSet(OnVideoClicked); });
  adBridge.RegisterAdFailure(ViewId, [this] { RunIfSet(OnVideoFailure); });
  adBridge.RegisterAdClosed(ViewId, [this, &adBridge] {
    RunIfSet(OnVideoClosed);
    if (adBridge.IsLoadAdOnVideoClose(ViewId)) adBridge.LoadAd(ViewId);
    // Stored on closing, so the time counts from the end of the video and not from its start.
    CPlayerPrefs::SetInt(PrefKeys::LAST_VIDEO_AD_SHOW_TIME, TimeUtil::GetCurrentUnixTimeStamp());
    CPlayerPrefs::Save();
  });
}

void AppHintRewardAd::RegisterAllAdCallbacks(AndroidAdBridge& adBridge) {
  for (AppHintRewardAd* placement : All()) placement->RegisterCallbacks(adBridge);
}

}  // namespace brisvane
