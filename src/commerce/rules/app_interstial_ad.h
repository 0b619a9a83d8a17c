#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The ad between levels, which a player who paid to remove ads never gets.
struct AppInterstialAd {
  static constexpr int kViewId = 2;

  static bool CheckNoInterstitialAd();
  static void LoadAd(int viewId = kViewId);
  static void ShowAd(int viewId = kViewId);
  static bool isAdLoaded(int viewId = kViewId);
  static bool isAdLoadedWhenShow(int viewId = kViewId);
};

}  // namespace brisvane
