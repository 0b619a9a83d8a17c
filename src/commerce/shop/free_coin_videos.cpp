// The shop's two ways to coins for a video: a row of its list, and an offer on leaving it.
#include "commerce/rules/analytics.h"
#include "commerce/rules/video_controller.h"
#include "commerce/shop/shop_contexts.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/notices/tip_controller.h"
#include "home/notices/video_button.h"

namespace brisvane {
namespace {

// Shared by the gift, both video rewards and the texts that promise them, so the promise and the
// payment change together.
constexpr int kRewardCoins = 25;
constexpr float kWaitBeforeVideo = 1;

void PayReward() { AddDiamondsDialog::AddDiamonds(kRewardCoins); }

// The first helping is a gift; each further one takes a video.
class ShopWatchAd final : public Component {
  // The button has two ways back after HideButton: the ShopAdLoaded event, and the ShowButton
  // action handed to VideoReward along with the payment.
  void Created() override {
    watchButton = Find<Button>("WatchButton");
    watchButton->clicked.Add(this, &ShopWatchAd::OnWatchADButtonClick);
    Find<Text>("Credits")->SetNumber(kRewardCoins);
    ShowTerms();
    Reg::EventDispatcher.AddEventListener(AppEventType::ShopAdLoaded, HANDLER(ShowButton));
    VideoReward::Listen(*this, AppEventType::ShopAdRewarded, AppEventType::ShopAdClosed, PayReward,
                        Guard([this] { ShowButton(); }));
  }

  // Read from the store each time, so the label, the picture and the click agree as soon as
  // TakeGift has set the flag, and the gift stays taken in later runs.
  static bool IsGiftTaken() { return CPlayerPrefs::GetBool(PrefKeys::SHOP_FREE_COIN); }

  void ShowTerms() {
    Find<Text>("ButtonText")->SetText(IsGiftTaken() ? "WATCH" : "FREE");
    Find("VideoImage")->SetActive(IsGiftTaken());
  }

  void OnWatchADButtonClick() {
    // The gift needs no video, so it is handed out before readiness is looked at and without a
    // watch_ad report.
    if (!IsGiftTaken()) return TakeGift();
    if (VideoController::TryLookVideo(VideoController::shopad)) {
      HideButton();
      Reg::PlatformAPI->ReportEvent("shop", "watch_ad", "1");
      UserBehaviorUtil::TrackUserBehavior("shop", "watch_ad", "");
    } else {
      // The button stays enabled here, so the player can try again; the report carries "0" where a
      // started video carries "1".
      DialogManager::ShowToast("Ads Not Ready");
      Reg::PlatformAPI->ReportEvent("shop", "watch_ad", "0");
    }
  }

  void TakeGift() {
    // Taken in the save that owes the coins, so that a kill keeps both or neither.
    CPlayerPrefs::SetBool(PrefKeys::SHOP_FREE_COIN, true);
    AddDiamondsDialog::AddDiamonds(kRewardCoins);
    CPlayerPrefs::Save();
    ShowTerms();
    // From now on the button stands for a video, so it goes grey if none is ready. ShopAdLoaded
    // enables it later.
    watchButton->SetInteractable(AppHintRewardAd::ShopAd.IsLoadedWhenShow());
  }

  void ShowButton() { watchButton->SetInteractable(true); }
  void HideButton() { watchButton->SetInteractable(false); }

  Handle<Button> watchButton;
};

class ShopFreeCoinsDialog final : public DialogBaseOf<ShopFreeCoinsDialogContext> {
  DialogType GetDialogType() const override { return DialogType::ShopFreeCoinsDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    watchButton = OnClick("WatchButton", &ShopFreeCoinsDialog::OnWatchClicked);
    OnClick("CloseButton", &ShopFreeCoinsDialog::OnEscapeClose);
    Reg::EventDispatcher.AddEventListener(AppEventType::ShopCloseFreeCoinsLoaded, HANDLER(OnVideoLoaded));
    reward = VideoReward::Listen(*this, AppEventType::ShopCloseFreeCoinsRewarded,
                                 AppEventType::ShopCloseFreeCoinsClosed, PayReward);
    Find<Text>("Message")->SetText(
        fmt::format("Watch a quick video to receive \n <b>{} FREE COINS!</b>", kRewardCoins));
    FirebaseAnalyticsUtil::recordUserBehavior("shop_freecoins_show");
  }

  // Readiness is taken at the click and decides what follows the one-second wait: the video or an
  // apology. StopWaiting comes first so that a second click ends the earlier wait and restarts it,
  // which keeps a single sequence and a single loading panel alive.
  void OnWatchClicked() {
    const bool isReady = AppHintRewardAd::ShopCloseFreeCoins.IsLoadedWhenShow();
    StopWaiting();
    SceneNavigator::Instance->ShowLoadingPanel();
    isWaiting = true;
    const auto proceed = [this, isReady] {
      StopWaiting();
      isReady ? ShowVideo() : Apologize();
    };
    showLoadingSeq = Sequence().Interval(kWaitBeforeVideo).OnComplete(proceed).Play(this);
  }

  // Also when the dialog closes meanwhile, or the overlay would stay for good.
  void StopWaiting() {
    showLoadingSeq.Kill();
    // The flag is read and cleared in one step. StopWaiting is called on a click, at the end of
    // the wait and on closing, yet the panel is hidden just once for each time it was shown.
    if (std::exchange(isWaiting, false)) SceneNavigator::Instance->HideLoadingPanel();
  }

  static void ShowVideo() {
    VideoController::TryLookVideo(VideoController::shopCloseFreeCoins);
    FirebaseAnalyticsUtil::recordUserBehavior("shop_freecoins_watch_ad");
  }

  static void Apologize() {
    TipController::instance->ShowTip("Sorry, a video isn't available at this time.");
    // Asks for a new video, so that a later click may find one ready.
    AppHintRewardAd::ShopCloseFreeCoins.LoadAd();
    FirebaseAnalyticsUtil::recordUserBehavior("shop_freecoins_watch_no_ad");
  }

  // Once the reward has been earned, a newly loaded video disables the button instead of enabling
  // it, so the offer is not opened again in the same dialog.
  void OnVideoLoaded() { watchButton->SetInteractable(!reward->IsRewarded()); }

  void OnEscapeClose() override {
    // Copied before Close, so that the call after it does not depend on the context still being
    // there. The action runs with this dialog already closed.
    const Action closeAction = dialogContext ? dialogContext->CloseAction : nullptr;
    Close();
    if (closeAction) closeAction();
    FirebaseAnalyticsUtil::recordUserBehavior("shop_freecoins_close");
  }

  void WillClose() override { StopWaiting(); }

  Handle<Button> watchButton;
  Handle<VideoReward> reward;
  Tween showLoadingSeq;
  bool isWaiting = false;
};

REGISTER_COMPONENT(ShopWatchAd);
REGISTER_COMPONENT(ShopFreeCoinsDialog);

}  // namespace
}  // namespace brisvane
