/*
 * Handles the level-clear page's video gift and its interstitial. OfferGift runs first and settles
 * whether there is a gift button, which gift it holds and whether its video is loaded; the rest
 * reads those fields. A tap starts the video, its reward event marks the gift as earned, and its
 * close event hands the gift over, as coins or as the lucky box. An interstitial is considered
 * only when no gift button is offered.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/app_interstial_ad.h"
#include "commerce/rules/remote_analytics.h"
#include "commerce/rules/user_strategy.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/timer.h"
#include "home/level_clear/level_clear_dialog.h"
#include "home/notices/held_reward.h"
#include "liveops/rules/transfer_flow_ad_manager.h"

namespace brisvane {
namespace {

struct CoinGift {
  int coins;
  // The page then continues by itself.
  float seconds;
};
constexpr CoinGift kLevelGift{30, 3};
constexpr CoinGift kChapterGift{35, 6.3f};
constexpr float kInterstitialDelay = 0.7f;

// Names are picked by the enum's number, so their order must follow GiftType; a number past the
// seventh name makes at() throw.
std::string NameOf(GiftType gift) {
  constexpr std::array kNames{"None",           "Coin_25",      "DoubleCoins", "SpinReward",
                              "SpinReward_Box", "EscapeObject", "NoAd"};
  return kNames.at(static_cast<size_t>(gift));
}

void OpenLuckyBox() {
  DialogManager::ShowDialog(DialogType::SpinRewardDialog, DialogContext("levelClearDialog"));
}

}  // namespace

// Relies on currentLevelOrder and isChapterEnd being set already. A chapter end gets the button
// and the 35 coins without asking UserStrategy or GiftManager.
void LevelClearDialog::OfferGift() {
  isShowAdBtn = isChapterEnd || UserStrategy::ShouldShowLevelClearAd(currentLevelOrder);
  isLoaded = IsVideoReady();
  mCurGiftType = isChapterEnd ? GiftType::DoubleCoins : GiftManager::Instance().GetWinpageGiftType();
  watchVideoBtn = Find<GiftButton>("Gift");
  watchVideoBtn->Dress(mCurGiftType, (isChapterEnd ? kChapterGift : kLevelGift).coins);
  watchVideoBtn->SetActive(isShowAdBtn);
  // Must come before ShowReady, which would activate the button again.
  if (!isShowAdBtn) return;
  watchVideoBtn->ShowReady(isLoaded);
  Report("show_adbtn", NameOf(mCurGiftType));
  Report("adbtn_fill", NameOf(mCurGiftType));
}

// One table serves both adding and removing, so the two cannot drift apart. Level and chapter
// videos share the reward and close handlers; only the loaded events are told apart by
// isChapterEnd.
void LevelClearDialog::ListenForVideo(bool listen) {
  using enum AppEventType;
  const std::pair<AppEventType, ListenerContext> listeners[] = {
      {LevelClearLoaded, HANDLER(OnLevelClearLoaded)}, {ChapterClearLoaded, HANDLER(OnChapterClearLoaded)},
      {LevelClearRewarded, HANDLER(OnVideoRewarded)},  {ChapterClearRewarded, HANDLER(OnVideoRewarded)},
      {LevelClearClosed, HANDLER(OnVideoClosed)},      {ChapterClearClosed, HANDLER(OnVideoClosed)}};
  for (const auto& [type, listener] : listeners) {
    listen ? Reg::EventDispatcher.AddEventListener(type, listener)
           : Reg::EventDispatcher.RemoveEventListener(type, listener);
  }
}

bool LevelClearDialog::IsVideoReady() const {
  return (isChapterEnd ? AppHintRewardAd::ChapterClear : AppHintRewardAd::LevelClear).IsLoadedWhenShow();
}

bool LevelClearDialog::IsSpinGift() const {
  return mCurGiftType == GiftType::SpinReward || mCurGiftType == GiftType::SpinReward_Box;
}

void LevelClearDialog::OnWatchAdClicked() {
  isLoaded = IsVideoReady();
  if (isLoaded) {
    // OnVideoClosed pays on this flag, so it must be false until this video's reward comes.
    isAdRewarded = false;
    watchVideoBtn->Disable();
    VideoController::TryLookVideo(isChapterEnd ? VideoController::chapterClear : VideoController::levelClear);
    FirebaseAnalyticsUtil::recordUserBehavior(mCurGiftType == GiftType::SpinReward ? "Finish_luckyspin_click"
                                              : IsSpinGift()                       ? "Finish_luckybox_click"
                                                                                   : "Finish_double_click");
  }
  Report("click_adbtn", NameOf(mCurGiftType));
  Track("watch_video");
  RemoteAnalytics::LogLFVideoAdShow();
}

void LevelClearDialog::OnGiftGot() {
  if (IsSpinGift()) return OpenLuckyBox();
  if (IsVideoReady()) {
    VideoController::TryLookVideo(isChapterEnd ? VideoController::chapterClear : VideoController::levelClear);
  }
}

void LevelClearDialog::OnLevelClearLoaded() {
  if (!isChapterEnd) OnVideoLoaded();
}

void LevelClearDialog::OnChapterClearLoaded() {
  if (isChapterEnd) OnVideoLoaded();
}

void LevelClearDialog::OnVideoLoaded() {
  // ShowReady would bring back the button that OnVideoRewarded has hidden.
  if (isAdRewarded) return;
  watchVideoBtn->ShowReady(true);
  watchVideoBtn->Beckon();
}

// A repeated reward event finds the flag already true and owes nothing more. Spin gifts owe
// nothing here, as the lucky box settles its own prize.
void LevelClearDialog::OnVideoRewarded() {
  // Owed while the video still covers the page, where a game is most often killed.
  if (!std::exchange(isAdRewarded, true) && !IsSpinGift())
    HeldReward::Of(*this).Owe((isChapterEnd ? kChapterGift : kLevelGift).coins);
  watchVideoBtn->SetActive(false);
  Report("ad_rewarded", NameOf(mCurGiftType));
  FirebaseAnalyticsUtil::SendEvent("reward_clk", "");
}

void LevelClearDialog::OnVideoClosed() {
  if (!isAdRewarded) return;
  // The lucky box plays the same level-clear video; with these listeners left on, its events would
  // reach this page and open another box.
  ListenForVideo(false);
  if (IsSpinGift()) return OpenLuckyBox();
  const CoinGift& gift = isChapterEnd ? kChapterGift : kLevelGift;
  HeldReward::Of(*this).Pay(gift.coins);
  Timer::Schedule(
      gift.seconds, [this] { OnNextButtonClicked(); }, this);
}

// Tries the app's own interstitial first, then a loaded transfer ad, and with neither asks for one
// to be loaded. Must follow OfferGift, which sets isShowAdBtn.
void LevelClearDialog::TryShowInterstitial() {
  if (isShowAdBtn || !UserStrategy::ShouldShowInterstialAd(currentLevelOrder)) return;
  if (AppInterstialAd::isAdLoadedWhenShow()) {
    Timer::Schedule(
        kInterstitialDelay, [this] { ShowInterstitial(); }, this);
  } else if (const auto promotion = TransferFlowAdManager::GetLoadedInterstialAd()) {
    // This page is not stacked yet, and would cover the video.
    Timer::ScheduleEndOfFrame([promotion] { TransferFlowAdManager::ShowTrfInterstialAd(promotion); }, this);
    CPlayerPrefs::RecordInterstialShowTime();
  } else {
    AppInterstialAd::LoadAd();
  }
}

void LevelClearDialog::ShowInterstitial() {
  AppInterstialAd::ShowAd();
  CPlayerPrefs::RecordInterstialShowTime();
  Report("inters_show", isChapterEnd ? "True" : "False");
  Track("intertitial_show");
  FirebaseAnalyticsUtil::recordUserBehavior("Finish_interstitial_ad_show");
}

}  // namespace brisvane
