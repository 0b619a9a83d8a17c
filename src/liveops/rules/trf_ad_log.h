/*
 * Names the events of a cross-promotion and declares the stateless calls that report them, with
 * one group for the rewarded list and one for the interstitial.
 */
#pragma once

#include "frame/prelude.h"
#include "liveops/rules/ad_content.h"

namespace brisvane {

// Reports each step of a cross-promotion to analytics and to the host.
struct TrfAdLog {
  // The category shared by the platform events; the ACT_ names below tell the steps apart within
  // it.
  static constexpr const char* CATE = "trf_ad";
  static constexpr const char* ACT_HOME_ENTRY = "home_entry";
  static constexpr const char* ACT_SHOP_ENTRY = "shop_entry";
  static constexpr const char* ACT_ITEM_CLICK = "item_click";
  static constexpr const char* ACT_AD_ITEM_INSTALL = "item_install";
  static constexpr const char* ACT_AD_ITEM_REWARD_CLAIM = "item_reward_claim";
  static constexpr const char* ACT_INTERSTIAL_SHOW = "ints_show";
  static constexpr const char* ACT_INTERSTIAL_CLICK = "ints_click";
  static constexpr const char* ACT_INTERSTIAL_INSTALL = "ints_install";
  static constexpr int TYPE_HOME_ENTRY = 1;
  static constexpr int TYPE_SHOP_ENTRY = 2;

  static void LogTrfRwdAdEntryClick(int entryType);
  static void LogTrfRwdAdShow(const AdContent& offer);
  static void LogTrfRwdAdInstallClick(const AdContent& offer);
  // Handed to RecordInstall as a function pointer, as is LogTrfIntsAdPkgInstall, so both must keep
  // this same signature.
  static void LogTrfAdPkgInstall(const AdContent& offer);
  static void LogTrfRwdAdRewardClaim(const AdContent& offer);

  // The style takes part in the show and click reports, but not in the install report, since the
  // stored record does not keep it.
  static void LogTrfIntsAdShow(const AdContent& offer, int style);
  static void LogTrfIntsAdClick(const AdContent& offer, int style);
  static void LogTrfIntsAdPkgInstall(const AdContent& offer);
};

}  // namespace brisvane
