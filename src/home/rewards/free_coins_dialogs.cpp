/*
 * Two dialogs around the free-coins video: one offers it and starts it, the other pays out. They
 * don't call each other. The second takes its sum and its kind from a context, if it has one, and
 * passes the coins through HeldReward, which keeps them from being paid twice.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/free_coin_reward_util.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/notices/held_reward.h"
#include "home/rules/free_coins.h"

namespace brisvane {
namespace {

constexpr float kLightHalfTurnSeconds = 3.8f;

void TurnLight(Component& dialog) {
  RotateBy(dialog.Find<Node>("Light"), 180, kLightHalfTurnSeconds)
      .With(Ease::Linear)
      .Loops(kForever)
      .Play(&dialog);
}

// Explains the free-coins video, the first time it is asked for.
class FreeCoinsDialog final : public DialogBase {
  DialogType GetDialogType() const override { return DialogType::FreeCoinsDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    // Cleared before the toggle is wired, so the flips below start from false whatever was stored.
    CPlayerPrefs::SetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW, false);
    Find<Text>("Amount")->SetText(fmt::format("+{}", FreeCoinRewardUtil::GetRewardNum()));
    OnClick("CloseButton", &FreeCoinsDialog::OnCloseButtonClicked);
    OnClick("AffirmButton", &FreeCoinsDialog::OnWatchADButtonClicked);
    // Ignores the toggle's own value and flips the stored one: the first change stores true, the
    // second false.
    Find<Toggle>("Toggle")->changed.Add(this, [](bool) {
      CPlayerPrefs::SetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW,
                            !CPlayerPrefs::GetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW));
    });
    FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_firstguide_show");
  }

  void DoOpenAction() override {
    DialogBase::DoOpenAction();
    TurnLight(*this);
  }

  void WillClose() override { Find<Toggle>("Toggle")->changed.Remove(this); }

  void OnWatchADButtonClicked() {
    // Asked at the tap, since readiness may have changed while the dialog was open. The dialog
    // closes either way, so the toast isn't followed by another try from here.
    if (AppHintRewardAd::FreeHint.IsLoadedWhenShow()) {
      VideoController::TryLookVideo(VideoController::freehint);
      FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_firstguide_watch");
    } else {
      Reg::PlatformAPI->ShowToast("Ads Not Ready!");
    }
    Close();
  }

  void OnCloseButtonClicked() {
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_firstguide_close");
  }
};
REGISTER_COMPONENT(FreeCoinsDialog);

// Pays for a watched video or a welcome back, whichever way the player leaves it.
class FreeCoinsClamDialog final : public StoryIpadAdaptedOpeDialogBaseOf<FreeCoinsClamDialogContext> {
  DialogType GetDialogType() const override { return DialogType::FreeCoinsClamDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    // With no context the default sum from FreeCoinRewardUtil stays, and nothing is owed until the
    // player takes the coins or closes the dialog.
    if (dialogContext) {
      coins = Context().coins;
      const bool isWelcome = Context().type == FreeCoinsType::Welcomback;
      Find<Text>("Message")->SetText(isWelcome ? "Congratulations!" : "Thank you for watching!");
      Find<Text>("Title")->SetText(isWelcome ? "REWARD" : "FREE COINS");
      // The host offers its welcome again; a watched video is paid here or nowhere.
      if (!isWelcome) HeldReward::Of(*this).Owe(coins);
    }
    Find<Text>("Amount")->SetText(fmt::format("+{}", coins));
    OnClick("ClamButton", &FreeCoinsClamDialog::OnClamClicked);
    OnClick("CloseButton", &FreeCoinsClamDialog::OnCloseClicked);
    FirebaseAnalyticsUtil::recordUserBehavior("Play_freehint_popup_show");
  }

  void DoOpenAction() override {
    DialogBase::DoOpenAction();
    TurnLight(*this);
  }

  void OnEscapeClose() override { OnCloseClicked(); }
  void OnClamClicked() { Pay("Play_freehint_popup_collect"); }
  void OnCloseClicked() { Pay("Play_freehint_popup_close"); }

  void Pay(const std::string& behavior) {
    // Tops up what is held: a watched video's coins are owed already, so nothing is added, while a
    // welcome's whole sum becomes a debt here. It must come before Close, so that the flight takes
    // the debt before the dialog's end settles it.
    HeldReward::Of(*this).Pay(coins);
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior(behavior);
  }

  int coins = FreeCoinRewardUtil::GetRewardNum();
};
REGISTER_COMPONENT(FreeCoinsClamDialog);

}  // namespace
}  // namespace brisvane
