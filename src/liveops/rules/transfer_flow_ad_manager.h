#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"
#include "liveops/rules/ad_content.h"

namespace brisvane {

template <class... Args>
using TrfGameEvent = Signal<Args...>;

struct TrfEvent {
  // With the package name of any app that the player has just installed.
  static inline TrfGameEvent<const std::string&> TransFlowAdInstalled;
};

struct TrfInterstialAdDialogContext : DialogContext {
  TrfInterstialAdDialogContext(std::optional<AdContent> offer, int style)
      : mAdContent(std::move(offer)), Style(style) {}

  std::optional<AdContent> mAdContent;
  // 1 or 2.
  int Style;
};

// Promotes other apps: in a list that pays for an install, and in a video between levels. It keeps
// nothing in memory; each question asks the host for its offers and reads the records again.
class TransferFlowAdManager {
 public:
  // What the player clicked in the list, and in the interstitial.
  static constexpr const char* KEY_TRF_ADS_LIST_PKGS = "trfadpkgs";
  static constexpr const char* KEY_TRF_ADS_INTS_PKGS = "trfintspkgs";

  using Offers = std::vector<AdContent>;

  static Offers GetAdContents();
  static bool IsHomeEntryShowTrfAd();
  static bool IsShopEntryShowTrfAd();
  static bool IsShowTrfIntsAd();
  static void PreLoadImageList();
  static void PreLoadInterstialAd();

  // The offers whose reward is still to be had, with `isInstalledByTrf` filled in.
  static Offers GetTrfRewardedAdContent() { return FilterAdContent(GetAdContents()); }
  static Offers FilterAdContent(Offers offers);
  static bool IsTrfAdRewarded(std::string_view pkg);
  // Installed after a click, and not yet claimed.
  static bool IsTrfAdInstalled(std::string_view pkg);

  static void RecordTrfItemAdClicked(const AdContent& offer);
  static void RecordTrfIntsAdClicked(const AdContent& offer);
  // An install counts only after a click, and is credited to the place that was clicked last.
  static void RecordTrfItemAdInstalled(std::string_view pkg);
  static void RecordTrfIntsAdInstalled(std::string_view pkg);
  // Whatever the record held before, so that no reward is paid twice.
  static void RecordTrfAdRewardClaimed(std::string_view pkg);

  // An offer whose video is at hand and whose app is not installed.
  static std::optional<AdContent> GetLoadedInterstialAd();
  // In one of its two styles, by chance.
  static void ShowTrfInterstialAd(const std::optional<AdContent>& offer);

  // 0 unless the record holds a click on that package.
  static int64_t GetAdClickTime(std::string_view pkg, std::string_view recordText);
  static AdContent* GetAdContentByPkg(Offers& offers, std::string_view pkg);
  static TransferFlowAd GenerateTransferFlowAd(const AdContent& content, bool clicked, bool installed,
                                               bool claimed);
  // Four sample offers, as the host would give them.
  static std::string GetTestData();
};

}  // namespace brisvane
