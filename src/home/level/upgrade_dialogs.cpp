/*
 * Offers to improve an escape object in exchange for a video, then plays a short cheer. The offer
 * fills itself from its context and listens for three ad events: loaded readies the button,
 * rewarded only sets a flag, and closed swaps the offer for the cheer if that flag is set. The
 * context's callback carries the story on; it moves from the first dialog to the second, so that
 * just one of them runs it on closing.
 */
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/video_controller.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/level/upgrade_dialog_context.h"
#include "home/notices/video_button.h"
#include "story/escape/object_list.h"

namespace brisvane {
namespace {

// Its picture is drawn smaller than the others.
constexpr std::string_view kHeadset = "item_headset";
constexpr float kHeadsetScale = 1.5f;
constexpr float kCheerStep = 0.5f;
constexpr float kCheerEndScale = 0.2f;
constexpr float kPauseAfterCheer = 1;
constexpr float kCloseTime = 0.1f;

void Report(const char* action, const char* label = "") {
  Reg::PlatformAPI->ReportEvent("upgrade", action, label);
}

// Offers to improve a new escape object for a video. It is all for show: nothing is stored.
class ObjectUpgradeDialog final : public StoryIpadAdaptedOpeDialogBaseOf<UpgradeDialogContext> {
  DialogType GetDialogType() const override { return DialogType::ObjectUpgradeDialog; }
  bool Closable() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    const bool isReady = AppHintRewardAd::ObjectUpgrade.IsLoadedWhenShow();
    Find<VideoButton>("WatchAdButton")->ShowReady(isReady);
    // The context holds a bare pointer, so the object must be set and outlive this call.
    ShowObject(*Context().unlockObject);
    OnClick("WatchAdButton", &ObjectUpgradeDialog::OnWatchAdClicked);
    OnClick("NoThanksButton", &ObjectUpgradeDialog::OnNoThxsClicked);
    OnClick("CloseButton", &ObjectUpgradeDialog::OnCloseClicked);
    Reg::EventDispatcher.AddEventListener(AppEventType::ObjectUpgradeLoaded, HANDLER(OnVideoLoaded));
    Reg::EventDispatcher.AddEventListener(AppEventType::ObjectUpgradeRewarded, HANDLER(OnVideoReward));
    Reg::EventDispatcher.AddEventListener(AppEventType::ObjectUpgradeClosed, HANDLER(OnVideoClosed));
    Report("show", isReady ? "True" : "False");
    FirebaseAnalyticsUtil::recordUserBehavior("Finish_objectupgrade_show");
  }

  // Declining leaves isHandedOver false, so the callback runs here. After a hand-over the cheer
  // runs it instead, and a second run here would move the story on twice.
  void WillClose() override {
    if (!isHandedOver) RunOnce(Context().callback);
  }

  void ShowObject(const ICollectable& object) {
    const Handle<Image> objectImage = Find<Image>("ObjectImage");
    objectImage->SetPicture(ObjectList::Instance->GetDropObjectSprite(object));
    if (object.AssetName == kHeadset) objectImage->GetNode().SetScale(kHeadsetScale);
    objectImage->SetNativeSize();
    Find<Text>("Ribbon/Title")->SetText(object.GetName());
    Find<Text>("NormalDesc")->SetText(object.GetDesc());
    Find<Text>("UpgradeDesc")->SetText(object.GetUpgradeDesc());
  }

  void OnWatchAdClicked() {
    // Asked again, since readiness may have changed since the dialog opened.
    if (AppHintRewardAd::ObjectUpgrade.IsLoadedWhenShow()) {
      VideoController::TryLookVideo(VideoController::objectUpgrade);
    } else {
      DialogManager::ShowToast("Ads Not Ready");
    }
    Report("click_btn");
    FirebaseAnalyticsUtil::recordUserBehavior("Finish_objectupgrade_btn_click");
  }

  void OnVideoLoaded() {
    Find<VideoButton>("WatchAdButton")->ShowReady(true);
    Report("wait_loaded");
  }

  void OnVideoReward() {
    isRewarded = true;
    Report("reward");
  }

  // A video closed without a reward leaves the offer open. Otherwise the flag is set and the
  // callback copied before Close, because closing leads to WillClose, which reads the flag, and
  // this dialog's context is then no longer needed.
  void OnVideoClosed() {
    if (!isRewarded) return;
    isHandedOver = true;
    UpgradeSucceedDialogContext cheer(Context().callback);
    Close();
    DialogManager::ShowDialog(DialogType::UpgradeSucceedDialog, std::move(cheer));
  }

  void OnNoThxsClicked() {
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("Finish_objectupgrade_no_thxs");
  }

  void OnCloseClicked() {
    Close();
    Report("close");
    FirebaseAnalyticsUtil::recordUserBehavior("Finish_objectupgrade_close");
  }

  bool isRewarded = false;
  // The cheer has the callback. A reward alone does not do: the story must go on if its video never closes.
  bool isHandedOver = false;
};

// The cheer after an upgrade, which leaves by itself.
class UpgradeSucceedDialog final : public DialogBaseOf<UpgradeSucceedDialogContext> {
  DialogType GetDialogType() const override { return DialogType::UpgradeSucceedDialog; }
  bool Closable() const override { return false; }
  void WillClose() override { RunOnce(Context().callback); }

  // Fades and swells in for 0.5 s, holds for 0.5 s, fades and shrinks for 0.5 s, then waits 1 s
  // with nothing visible: 2.5 s until CloseImmediate. Each Join runs beside the Append before it.
  void DoOpenAction() override {
    GetNode().SetAlpha(0);
    panel->SetScale(0);
    tweener = Sequence()
                  .Append(FadeTo(this, 1, kCheerStep))
                  .Join(ScaleTo(panel, 1, kCheerStep).With(Ease::OutBack))
                  .Interval(kCheerStep)
                  .Append(FadeTo(this, 0, kCheerStep))
                  .Join(ScaleTo(panel, kCheerEndScale, kCheerStep).With(Ease::InBack))
                  .Interval(kPauseAfterCheer)
                  .OnComplete([this] { CloseImmediate(); })
                  .Unscaled()
                  .Play(this);
  }

  // Kills the cheer first, so that its own CloseImmediate cannot follow this shorter fade.
  void DoCloseAction() override {
    tweener.Kill();
    tweener = FadeTo(this, 0, kCloseTime).OnComplete([this] { DidClose(); }).Unscaled().Play(this);
  }
};

REGISTER_COMPONENT(ObjectUpgradeDialog);
REGISTER_COMPONENT(UpgradeSucceedDialog);

}  // namespace
}  // namespace brisvane
