/*
 * Shows the coins won on the wheel and lets the player take them or watch a video for a multiple.
 * The amount is owed through HeldReward as soon as the dialog opens, and is settled by closing or
 * by the end of the video. The video reports back through two events: the rewarded one sets a
 * flag, and the closed one reads it.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/lucky_spin/ad_reward_dialog_context.h"
#include "home/notices/held_reward.h"
#include "home/notices/video_button.h"

namespace brisvane {
namespace {

constexpr float kLightTurnSeconds = 4.4f;

// Offers the wheel's coin pack as it is, or multiplied for a video.
class AdRewardDialog final : public StoryIpadAdaptedOpeDialogBaseOf<AdRewardDialogContext> {
  DialogType GetDialogType() const override { return DialogType::AdRewardDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    diamonds = Context().Diamonds;
    multiplier = Context().Multiplier;
    // Owed before the player has chosen, so each way out below has to settle it with Pay or
    // Forfeit.
    HeldReward::Of(*this).Owe(diamonds);
    Find<Text>("WatchAdButton/Label")->SetText(fmt::format("GET X{}", multiplier));
    Find<Text>("Amount")->SetText(std::to_string(diamonds));
    Find<Image>("Prize")->SetPicture(
        fmt::format("Art/icons/coins_{}", static_cast<int>(Context().Result) + 1));
    RotateBy(Find<Node>("Light"), -360, kLightTurnSeconds).With(Ease::Linear).Loops(kForever).Play(this);
    OnClick("CloseButton", &AdRewardDialog::OnCloseClicked);
    watchAdButton = OnClick("WatchAdButton", &AdRewardDialog::OnWatchAdClicked);
    Reg::EventDispatcher.AddEventListener(AppEventType::LuckySpinRewarded, HANDLER(OnLuckySpinRewarded));
    Reg::EventDispatcher.AddEventListener(AppEventType::LuckySpinClosed, HANDLER(OnLuckySpinClosed));
    Find<VideoButton>("WatchAdButton")->ShowReady(AppHintRewardAd::LuckySpin.IsLoadedWhenShow());
    FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_coinspopup_show");
  }

  void OnEscapeClose() override { OnCloseClicked(); }

  void OnCloseClicked() {
    Close();
    HeldReward::Of(*this).Pay(diamonds);
    FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_coinspopup_close");
  }

  void OnWatchAdClicked() {
    if (VideoController::TryLookVideo(VideoController::luckyspin)) {
      // Once a video has been started the button is locked, so that a second tap can't ask for
      // another.
      watchAdButton->SetInteractable(false);
    } else {
      Reg::PlatformAPI->ShowToast("Ads Not Ready!");
    }
    FirebaseAnalyticsUtil::recordUserBehavior("Play_luckspin_coinspopup_btn_click");
  }

  void OnLuckySpinRewarded() { isRewarded = true; }

  void OnLuckySpinClosed() {
    Close();
    HeldReward& reward = HeldReward::Of(*this);
    // The rewarded event must come before the closed one to count. With 50 coins and a multiplier
    // of 3 this pays 150, and without the flag the debt is forfeited.
    std::exchange(isRewarded, false) ? reward.Pay(diamonds * multiplier) : reward.Forfeit();
  }

  Handle<Button> watchAdButton;
  int diamonds = 0;
  int multiplier = 1;
  bool isRewarded = false;
};
REGISTER_COMPONENT(AdRewardDialog);

}  // namespace
}  // namespace brisvane
