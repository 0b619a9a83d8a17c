/*
 * Sends the steps of a cross-promotion out as they happen and keeps no state. Entry clicks, item
 * clicks, installs, claims and interstitial steps go to analytics and to the platform's event
 * report. Impressions and offer clicks also go to the host's own log, marked with the place where
 * they happened.
 */
#include "liveops/rules/trf_ad_log.h"

#include "commerce/rules/analytics.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr int kListPlace = 201;
constexpr int kInterstitialPlace = 202;

// For app 7, offer 3 and style 2, analytics gets "7@3@2" while the platform gets "7_3": the style
// goes to analytics alone.
void Report(const char* name, const char* action, const AdContent& offer, std::optional<int> style = {}) {
  std::string extra = fmt::format("{}@{}", offer.appId, offer.id);
  if (style) extra += fmt::format("@{}", *style);
  FirebaseAnalyticsUtil::recordUserBehavior(name, extra);
  Reg::PlatformAPI->ReportEvent(TrfAdLog::CATE, action, fmt::format("{}_{}", offer.appId, offer.id));
}

void TellHost(const char* logType, int place, const AdContent& offer) {
  Reg::PlatformAPI->SendTrfMtLog(logType, place, std::to_string(offer.id), offer.pkg);
}

}  // namespace

void TrfAdLog::LogTrfRwdAdEntryClick(int entryType) {
  // Any type other than TYPE_SHOP_ENTRY is reported as the home entry.
  const bool isShop = entryType == TYPE_SHOP_ENTRY;
  FirebaseAnalyticsUtil::recordUserBehavior(isShop ? "trfad_shop_entry_clk" : "trfad_home_entry_clk");
  Reg::PlatformAPI->ReportEvent(CATE, isShop ? ACT_SHOP_ENTRY : ACT_HOME_ENTRY, "");
}

// Showing a list item is told to the host alone, unlike showing an interstitial, which is also an
// analytics event.
void TrfAdLog::LogTrfRwdAdShow(const AdContent& offer) { TellHost("imp", kListPlace, offer); }

void TrfAdLog::LogTrfRwdAdInstallClick(const AdContent& offer) {
  Report("trfad_install_clk", ACT_ITEM_CLICK, offer);
  TellHost("clk", kListPlace, offer);
}

void TrfAdLog::LogTrfAdPkgInstall(const AdContent& offer) {
  Report("trfad_item_pkg_install", ACT_AD_ITEM_INSTALL, offer);
}

void TrfAdLog::LogTrfRwdAdRewardClaim(const AdContent& offer) {
  Report("trfad_reward_claim", ACT_AD_ITEM_REWARD_CLAIM, offer);
}

void TrfAdLog::LogTrfIntsAdShow(const AdContent& offer, int style) {
  Report("trfad_ints_show", ACT_INTERSTIAL_SHOW, offer, style);
  TellHost("imp", kInterstitialPlace, offer);
}

void TrfAdLog::LogTrfIntsAdClick(const AdContent& offer, int style) {
  Report("trfad_ints_clk", ACT_INTERSTIAL_CLICK, offer, style);
  TellHost("clk", kInterstitialPlace, offer);
}

void TrfAdLog::LogTrfIntsAdPkgInstall(const AdContent& offer) {
  Report("trfad_ints_pkg_install", ACT_INTERSTIAL_INSTALL, offer);
}

}  // namespace brisvane
