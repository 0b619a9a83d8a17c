/*
 * Runs one entry of the promoted-app list, from its install button to its claimed reward.
 * SetContent fills the entry and fetches its picture, and the install click opens the market and
 * records the click. The installed event for the same package then swaps the two buttons. A claim
 * hides the entry, books a debt, marks the package as rewarded and hands the debt to the callback
 * that came with the content.
 */
#include "liveops/promotion/trans_flow_ad_item.h"

#include "frame/reg.h"
#include "frame/storage/file_util.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/rules/trf_ad_log.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

// A made-up rating: four stars and a part of the fifth, from so many thousand players.
class StarRatingVIew : public Component {
  static constexpr float kLeastFinalStar = 0.45f;
  static constexpr int kFewestThousands = 200;
  static constexpr int kMostThousands = 500;

  void Started() override {
    Find<Image>("FinalStar")->SetFillAmount(Random::Cosmetic().Range(kLeastFinalStar, 1.f));
    Find<Text>("StarNum")->SetText(
        fmt::format("({}k)", Random::Cosmetic().Range(kFewestThousands, kMostThousands)));
  }
};

REGISTER_COMPONENT(StarRatingVIew);

}  // namespace

void TransFlowAdItem::Created() {
  Find<Button>("InstallButton")->clicked.Add(this, &TransFlowAdItem::OnInstallClicked);
  Find<Button>("RewardButton")->clicked.Add(this, &TransFlowAdItem::OnClaimClicked);
  TrfEvent::TransFlowAdInstalled.Add(this, &TransFlowAdItem::OnInstallEventReceived);
}

void TransFlowAdItem::SetContent(AdContent offer, std::function<void(std::string debt)> rewardAction) {
  mAdContent = std::move(offer);
  mRewardAction = std::move(rewardAction);
  Find<Text>("Title")->SetText(mAdContent.title);
  Find<Text>("Diamonds")->SetNumber(coinCount);
  SetActive(!mAdContent.isRewardClaimed);
  ShowRewardMode(mAdContent.isInstalledByTrf);
  FetchPicture();
  TrfAdLog::LogTrfRwdAdShow(mAdContent);
}

void TransFlowAdItem::FetchPicture() {
  // The callback ignores its flag, as a cached and a fresh file are read from the same path. For a
  // cached file it runs before this call returns.
  DownloadManager::DownloadFile(mAdContent.img, Guard([this](bool) { ShowCachedPicture(); }));
}

void TransFlowAdItem::ShowRewardMode(bool isReward) {
  Find("InstallButton")->SetActive(!isReward);
  Find("RewardButton")->SetActive(isReward);
}

void TransFlowAdItem::ShowCachedPicture() {
  std::string bytes;
  if (!FileUtil::LoadBin(DownloadManager::GetLocalFile(mAdContent.img), bytes)) return;
  if (PictureRef picture = Picture::Decode(bytes, mAdContent.img)) {
    Find<Image>("Picture")->SetPicture(std::move(picture));
    return;
  }
  // Reached when the file could be read but not decoded; SecondFetch decides whether it is fetched
  // again.
  if (secondFetch.OfDamaged(mAdContent.img)) FetchPicture();
}

void TransFlowAdItem::OnInstallEventReceived(const std::string& pkg) {
  // The event carries just a package name. Without the check for an empty one, it would match an
  // item whose content has no package.
  if (!pkg.empty() && pkg == mAdContent.pkg) ShowRewardMode(true);
}

void TransFlowAdItem::OnInstallClicked() {
  Reg::PlatformAPI->OpenInMarket(mAdContent.link);
  TransferFlowAdManager::RecordTrfItemAdClicked(mAdContent);
  TrfAdLog::LogTrfRwdAdInstallClick(mAdContent);
}

void TransFlowAdItem::OnClaimClicked() {
  // The first click sets the flag, so a quick second one cannot owe another 200 coins.
  if (std::exchange(isClaimed, true)) return;
  SetActive(false);
  // The host may list one app twice.
  if (TransferFlowAdManager::IsTrfAdRewarded(mAdContent.pkg)) return;
  // Owed in the save that marks the app rewarded.
  std::string debt = Debts::Owe("promotion", coinCount);
  TransferFlowAdManager::RecordTrfAdRewardClaimed(mAdContent.pkg);
  // Emptied before it is called, so the callback runs at most once; the local copy keeps it alive
  // meanwhile.
  if (const auto pay = std::exchange(mRewardAction, nullptr)) pay(std::move(debt));
  TrfAdLog::LogTrfRwdAdRewardClaim(mAdContent);
}

REGISTER_COMPONENT(TransFlowAdItem);

}  // namespace brisvane
