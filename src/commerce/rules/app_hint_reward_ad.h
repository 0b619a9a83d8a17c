#pragma once

#include "frame/prelude.h"

namespace brisvane {

class AndroidAdBridge;

// One place where a rewarded video is offered.
class AppHintRewardAd {
 public:
  static AppHintRewardAd LevelClear;
  static AppHintRewardAd FreeHint;
  static AppHintRewardAd ChapterClear;
  static AppHintRewardAd LuckySpin;
  static AppHintRewardAd ShopAd;
  static AppHintRewardAd ObjectUpgrade;
  static AppHintRewardAd ShopCloseFreeCoins;
  static AppHintRewardAd LuckySpinNotifyAd;
  static AppHintRewardAd WelBack;
  static std::array<AppHintRewardAd*, 9> All();

  explicit AppHintRewardAd(int viewId) : ViewId(viewId) {}

  void LoadAd() const;
  bool IsLoaded() const;
  // What a video button should ask.
  bool IsLoadedWhenShow() const;
  void ShowAd() const;

  void RegisterCallbacks(AndroidAdBridge& adBridge);
  static void RegisterAllAdCallbacks(AndroidAdBridge& adBridge);

  // Read when the host answers. VideoController turns them into events of the bus.
  Action OnVideoLoaded;
  Action OnVideoRewarded;
  Action OnVideoClosed;
  Action OnVideoClicked;
  Action OnVideoFailure;
  int ViewId;
};

}  // namespace brisvane
