/*
 * Gates the promotions of other apps and keeps two JSON records in the player prefs, one for the
 * list and one for the interstitial. A change loads a whole record, alters one entry found by
 * package name and writes the whole record back. A click puts the entry there, an install then
 * marks it, and a claim is written to the list's record alone. The two records meet only when an
 * install is logged, where their click times are compared.
 */
#include "liveops/rules/transfer_flow_ad_manager.h"

#include "commerce/rules/android_ad_bridge.h"
#include "commerce/rules/app_interstial_ad.h"
#include "frame/config/config_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/time_util.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/trf_ad_log.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

using Manager = TransferFlowAdManager;

// The comparison is strict, so level 10 is still quiet and level 11 is the first that may show an
// offer.
constexpr int kLastQuietLevel = 10;

// The level and the switch are tested first, so the host's offers are fetched and parsed only when
// both allow it. An empty offer list also means no.
bool MayShow(bool (*isSwitchedOn)()) {
  return GameData::CurrentLevel > kLastQuietLevel && isSwitchedOn() && !Manager::GetAdContents().empty();
}

TransferFlowAd LoadRecord(const char* key) { return TransferFlowAd::Parse(CPlayerPrefs::GetString(key)); }

// Replaces the whole stored text, so the caller must pass the full record it loaded and not just
// the changed entry.
void SaveRecord(const char* key, const TransferFlowAd& record) {
  CPlayerPrefs::SetString(key, record.ToJson());
  CPlayerPrefs::Save();
}

// All its flags are clear when the list's record has no such entry.
AdContent ListEntryOf(std::string_view pkg) {
  // The parsed record dies with this call, so the entry is returned as a copy and not as a pointer
  // into it.
  TransferFlowAd record = LoadRecord(Manager::KEY_TRF_ADS_LIST_PKGS);
  const AdContent* entry = Manager::GetAdContentByPkg(record.offers, pkg);
  return entry ? *entry : AdContent();
}

// A further click on a known package renews only the click flag and its time. The installed and
// claimed flags stay, so clicking again does not reopen a claimed reward.
void RecordClick(const char* key, const AdContent& offer) {
  TransferFlowAd record = LoadRecord(key);
  // Stored text that yields no offers is left untouched and the click is dropped. Only an absent
  // or empty record is started afresh.
  if (record.offers.empty() && !CPlayerPrefs::GetString(key).empty()) return;
  const AdContent click = Manager::GenerateTransferFlowAd(offer, true, false, false).offers.front();
  if (AdContent* entry = Manager::GetAdContentByPkg(record.offers, offer.pkg)) {
    entry->isTrfAdClicked = true;
    entry->adClickTime = click.adClickTime;
  } else {
    record.offers.push_back(click);
  }
  SaveRecord(key, record);
}

// Marks the install in the record under `key`; `rivalKey` is read only for its click time. Without
// a clicked entry nothing is logged or saved.
void RecordInstall(const char* key, const char* rivalKey, std::string_view pkg,
                   void (*log)(const AdContent&)) {
  TransferFlowAd record = LoadRecord(key);
  AdContent* entry = Manager::GetAdContentByPkg(record.offers, pkg);
  if (!entry || !entry->isTrfAdClicked) return;
  entry->isInstalledByTrf = true;
  // With a list click at 1000 and an interstitial click at 1600, the list's call logs nothing and
  // the interstitial's call logs the install, yet both records get the installed flag. A rival
  // without a click counts as 0, so any later time wins.
  if (Manager::GetAdClickTime(pkg, CPlayerPrefs::GetString(rivalKey)) < entry->adClickTime) log(*entry);
  SaveRecord(key, record);
}

}  // namespace

// Without a bridge the list is empty, which also makes the three checks below answer false.
Manager::Offers TransferFlowAdManager::GetAdContents() {
  return AndroidAdBridge::Instance
             ? TransferFlowAd::Parse(AndroidAdBridge::Instance->GetTransferFlowAds()).offers
             : Offers();
}

bool TransferFlowAdManager::IsHomeEntryShowTrfAd() {
  return MayShow(ConfigController::IsTrfAdHomeEntryEnable);
}
bool TransferFlowAdManager::IsShopEntryShowTrfAd() {
  return MayShow(ConfigController::IsTrfAdShopEntryEnable);
}
bool TransferFlowAdManager::IsShowTrfIntsAd() { return MayShow(ConfigController::IsTrfIntsAdEnable); }

void TransferFlowAdManager::PreLoadImageList() {
  if (!IsHomeEntryShowTrfAd() && !IsShopEntryShowTrfAd()) return;
  for (const AdContent& offer : GetAdContents()) DownloadManager::DownloadFile(offer.img);
}

// GetLoadedInterstialAd passes over an offer whose video file does not exist yet, so this has to
// run well before a break between levels.
void TransferFlowAdManager::PreLoadInterstialAd() {
  if (!IsShowTrfIntsAd()) return;
  for (const AdContent& offer : GetAdContents()) {
    DownloadManager::DownloadFile(offer.iconUrl);
    DownloadManager::DownloadFile(offer.video);
  }
}

Manager::Offers TransferFlowAdManager::FilterAdContent(Offers offers) {
  // Claimed offers go first; for the rest the flag from the host's text is overwritten with what
  // the list's record says.
  std::erase_if(offers, [](const AdContent& offer) { return IsTrfAdRewarded(offer.pkg); });
  for (AdContent& offer : offers) offer.isInstalledByTrf = IsTrfAdInstalled(offer.pkg);
  return offers;
}

bool TransferFlowAdManager::IsTrfAdRewarded(std::string_view pkg) { return ListEntryOf(pkg).isRewardClaimed; }

// Turns false again once the reward is claimed, although the installed flag stays in the record.
bool TransferFlowAdManager::IsTrfAdInstalled(std::string_view pkg) {
  const AdContent entry = ListEntryOf(pkg);
  return entry.isInstalledByTrf && !entry.isRewardClaimed;
}

void TransferFlowAdManager::RecordTrfItemAdClicked(const AdContent& offer) {
  RecordClick(KEY_TRF_ADS_LIST_PKGS, offer);
}
void TransferFlowAdManager::RecordTrfIntsAdClicked(const AdContent& offer) {
  RecordClick(KEY_TRF_ADS_INTS_PKGS, offer);
}

void TransferFlowAdManager::RecordTrfItemAdInstalled(std::string_view pkg) {
  RecordInstall(KEY_TRF_ADS_LIST_PKGS, KEY_TRF_ADS_INTS_PKGS, pkg, TrfAdLog::LogTrfAdPkgInstall);
}

void TransferFlowAdManager::RecordTrfIntsAdInstalled(std::string_view pkg) {
  RecordInstall(KEY_TRF_ADS_INTS_PKGS, KEY_TRF_ADS_LIST_PKGS, pkg, TrfAdLog::LogTrfIntsAdPkgInstall);
}

void TransferFlowAdManager::RecordTrfAdRewardClaimed(std::string_view pkg) {
  TransferFlowAd record = LoadRecord(KEY_TRF_ADS_LIST_PKGS);
  // A claim without an earlier click gets a bare entry with just the package name. The entry is
  // looked up again afterwards, because adding one may move the others in memory.
  if (!GetAdContentByPkg(record.offers, pkg)) record.offers.emplace_back().pkg = pkg;
  GetAdContentByPkg(record.offers, pkg)->isRewardClaimed = true;
  SaveRecord(KEY_TRF_ADS_LIST_PKGS, record);
}

std::optional<AdContent> TransferFlowAdManager::GetLoadedInterstialAd() {
  if (AppInterstialAd::CheckNoInterstitialAd() || !IsShowTrfIntsAd()) return std::nullopt;
  Offers offers = GetAdContents();
  // An app that is already installed is dropped here even if its video is ready.
  std::erase_if(offers, [](const AdContent& offer) {
    return !DownloadManager::IsFileExit(offer.video) || Reg::PlatformAPI->IsAppInstalled(offer.pkg);
  });
  if (offers.empty()) return std::nullopt;
  // The upper bound is exclusive: three offers give an index from 0 to 2. The empty list has to be
  // turned away first, as it has no valid index.
  return offers[Random::Shared().Range(0, static_cast<int>(offers.size()))];
}

void TransferFlowAdManager::ShowTrfInterstialAd(const std::optional<AdContent>& offer) {
  if (!offer) return;
  // Range gives 0 or 1, so the style is 1 or 2. The same number picks the dialog and travels in
  // its context, which keeps the two in step.
  const int style = 1 + Random::Shared().Range(0, 2);
  DialogManager::ShowDialog(style == 2 ? DialogType::TrfInterstialAd2 : DialogType::TrfInterstialAd1,
                            TrfInterstialAdDialogContext(offer, style));
}

int64_t TransferFlowAdManager::GetAdClickTime(std::string_view pkg, std::string_view recordText) {
  TransferFlowAd record = TransferFlowAd::Parse(recordText);
  const AdContent* entry = GetAdContentByPkg(record.offers, pkg);
  return entry && entry->isTrfAdClicked ? entry->adClickTime : 0;
}

// The pointer leads into `offers` and is void once that vector grows or dies. Null means that the
// package is not listed.
AdContent* TransferFlowAdManager::GetAdContentByPkg(Offers& offers, std::string_view pkg) {
  const auto found = std::ranges::find(offers, pkg, &AdContent::pkg);
  return found == offers.end() ? nullptr : &*found;
}

// Copies just the package and the two ids, so pictures, texts and links do not end up in the
// stored record. The time is 0 unless the entry counts as clicked.
TransferFlowAd TransferFlowAdManager::GenerateTransferFlowAd(const AdContent& content, bool clicked,
                                                             bool installed, bool claimed) {
  AdContent entry;
  entry.pkg = content.pkg;
  entry.id = content.id;
  entry.appId = content.appId;
  entry.isTrfAdClicked = clicked;
  entry.isInstalledByTrf = installed;
  entry.isRewardClaimed = claimed;
  entry.adClickTime = clicked ? TimeUtil::GetCurrentUnixTimeStamp() : 0;
  return {{entry}};
}

std::string TransferFlowAdManager::GetTestData() {
  constexpr std::pair<const char*, const char*> kSamples[] = {{"gulls", "Gull Post"},
                                                              {"moles", "Mole Patrol"},
                                                              {"soup", "Cook's Soup Kitchen"},
                                                              {"lamps", "Lighthouse Keeper"}};
  TransferFlowAd list;
  for (const auto& [name, title] : kSamples) {
    AdContent& offer = list.offers.emplace_back();
    const std::string media = fmt::format("https://promo.brisvane.example/{}", name);
    // The size is read after the entry was added, so the ids run from 1 for the first sample to 4
    // for the last.
    offer.id = offer.appId = static_cast<int>(list.offers.size());
    offer.pkg = fmt::format("example.brisvane.{}", name);
    offer.iconUrl = media + "/icon.png";
    offer.img = media + "/picture.png";
    offer.video = media + "/video.mp4";
    offer.title = title;
    offer.desc = "Another game from the island.";
    offer.callToAction = "Install";
    offer.link = "https://store.brisvane.example/" + offer.pkg;
  }
  return list.ToJson();
}

}  // namespace brisvane
