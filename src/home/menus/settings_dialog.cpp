/*
 * Shows the settings and acts on them: four option switches, links and support, gift codes, data
 * sync and the result of a login. The switches keep no state of their own: a tap changes
 * GameOptions, and ShowSwitches then redraws them from it. Most taps are also recorded for
 * analytics. Hiding and restoring keep the same dialog, which comes back with an animation of its
 * own.
 */
#include "commerce/accounts/login_button.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/facebook_sdk.h"
#include "commerce/rules/login_helper.h"
#include "commerce/sync/synchronize_scr.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/menus/audio_switches.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

constexpr const char* kCategory = "settingDialog";
constexpr float kViewHeight = 1670;
// Coins for a user's first login, paid in OnLoginSuccess.
constexpr int kFirstLoginCoins = 200;
constexpr int kGeneralFaq = 1;
constexpr Vec2 kRestoreScale{0.25f, 0.3f};
constexpr float kRestoreFadeTime = 0.15f;
constexpr float kRestoreSwellTime = 0.5f;

void Track(const std::string& click, const std::string& behavior) {
  UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_SETTING, click, true);
  FirebaseAnalyticsUtil::recordUserBehavior(behavior);
}

// Builds names for analytics: "music" with true gives "music_on".
std::string WithState(std::string_view name, bool on) {
  return fmt::format("{}_{}", name, on ? "on" : "off");
}

// An SDK that has not started yet knows nobody, so the stored user counts too.
bool IsSignedInToFacebook() {
  const FacebookSdk* sdk = FacebookSdk::Get();
  return (sdk && sdk->IsLoggedIn()) || LoginHelper::IsLoggedIn(AuthType::Facebook);
}

class SettingsDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::SettingsDialog; }

  void Initialize(const DialogContextRef& context) override {
    Find("GiftCodePanel")->SetActive(true);
    Find("Panel")->SetHeight(kViewHeight);
    DialogBase::Initialize(context);
    Find<Text>("VersionNameText")->SetText(fmt::format("Version {}", Reg::PlatformAPI->GetVersionName()));
    ShowSwitches();
    BindButtons();
    firstLoginCoins = Find("FirstLoginCoins");
    // The coins on show are an offer to sign in, so they are hidden from those who already are
    // signed in to Facebook.
    firstLoginCoins->SetActive(!IsSignedInToFacebook());
    Reg::EventDispatcher.AddEventListener(AppEventType::LOGIN_SUCCESS, HANDLER(OnLoginSuccess));
  }

  void BindButtons() {
    // A button is made quiet here when its handler plays a sound itself. Without that two sounds
    // would be heard for one tap.
    Quiet(OnClick("CloseButton", &SettingsDialog::OnCloseClicked));
    OnClick("MusicButton", &SettingsDialog::OnMusicClicked);
    Quiet(OnClick("SoundButton", &SettingsDialog::OnSoundClicked));
    OnClick("HapticButton", &SettingsDialog::OnHapticClicked);
    OnClick("NotificationButton", &SettingsDialog::OnNotificationClicked);
    OnClick("DataSyncButton", &SettingsDialog::OnDataSyncClicked);
    Quiet(OnClick("GiftCodeButton", OnGiftCodeClicked));
    Quiet(OnClick("RateUSButton", OnContactClicked));
    OnClick("FeedbackButton", OnFaqClicked);
    Quiet(OnClick("ShareButton", OnShareClicked));
    OnClick("TermsServiceButton", [] { Reg::PlatformAPI->OpenInMarket(Reg::ServiceUrl); });
    OnClick("PrivacyButton", [] { Reg::PlatformAPI->OpenInMarket(Reg::PrivacyUrl); });
  }

  void OnOpen() override {
    DialogBase::OnOpen();
    Reg::PlatformAPI->ReportEvent(kCategory, "show", "");
  }

  void OnHide() override { SetActive(false); }

  void OnRestore() override {
    SetActive(true);
    // An earlier restore may still be running, and its tween would go on changing the same alpha
    // and scale.
    tweener.Kill();
    GetNode().SetAlpha(0);
    // Starts small and clear. The fade takes 0.15 seconds and the swelling another 0.5, in which
    // OutBack goes a little past the full size before it settles.
    panel->SetScale(kRestoreScale);
    tweener = Sequence()
                  .Append(FadeTo(this, 1, kRestoreFadeTime))
                  .Append(ScaleTo(panel, originViewScaleValue, kRestoreSwellTime).With(Ease::OutBack))
                  .Unscaled()
                  .Play(this);
  }

  // Redraws the four switches from the stored options, so call it after an option has changed.
  void ShowSwitches() {
    const GameOptions& options = GameOptions::Instance();
    ShowSwitch("MusicButton", options.IsBgMusicOn());
    ShowSwitch("SoundButton", options.IsBtnSoundOn());
    ShowSwitch("HapticButton", options.IsHapticOn());
    ShowSwitch("NotificationButton", options.IsNotificationOn());
  }

  void ShowSwitch(std::string_view button, bool on) {
    // A switch is a pair of child nodes of which one is shown, so both have to be set.
    Find(fmt::format("{}/On", button))->SetActive(on);
    Find(fmt::format("{}/Off", button))->SetActive(!on);
  }

  void OnCloseClicked() {
    Close();
    SoundHelper::DialogHide();
    Reg::PlatformAPI->ReportEvent(kCategory, "close", "");
    Track("close", "Setting_close");
  }

  void OnMusicClicked() {
    // The new state comes back from the flip, so the names tracked below tell what the option is
    // now, not what it was.
    const bool on = FlipMusic();
    ShowSwitches();
    Track(WithState("music", on), WithState("Setting_music", on));
  }

  void OnSoundClicked() {
    // Plays the click too, after the option has changed, which is why SoundButton is quiet.
    const bool on = FlipButtonSounds();
    ShowSwitches();
    Track(WithState("sound", on), WithState("Setting_sound", on));
  }

  void OnHapticClicked() {
    const bool on = !GameOptions::Instance().IsHapticOn();
    GameOptions::Instance().SetIsHapticOn(on);
    ShowSwitches();
    Track(WithState("is_haptic", on), WithState("Setting_vibrations", on));
  }

  void OnNotificationClicked() {
    const bool on = !GameOptions::Instance().IsNotificationOn();
    GameOptions::Instance().SetIsNotificationOn(on);
    ShowSwitches();
    FirebaseAnalyticsUtil::recordUserBehavior(WithState("Setting_notification", on));
  }

  static void OnGiftCodeClicked() {
    SoundHelper::DialogAppear();
    DialogManager::ShowDialog(DialogType::GiftCodeDialog, DialogContext("settings"));
    Reg::PlatformAPI->ReportEvent(kCategory, "giftcode", "");
    Track("gift_code", "Setting_giftcode");
  }

  static void OnContactClicked() {
    Reg::PlatformAPI->ContactUs();
    SoundHelper::DialogAppear();
    Track("contact", "Setting_feedback");
  }

  static void OnFaqClicked() {
    Reg::PlatformAPI->ShowFaq(kGeneralFaq);
    Reg::PlatformAPI->ReportRealTimeEvent(kCategory, "FAQ", "");
    Track("FAQ", "Setting_faq");
  }

  static void OnShareClicked() {
    Reg::PlatformAPI->ShareApp();
    SoundHelper::DialogAppear();
    Track("share", "Setting_share");
  }

  void OnDataSyncClicked() {
    // Without a formal login the sync begins with one, and the dialog stays open so that
    // OnLoginSuccess can go on from there. With a login, the server's data is fetched at once and
    // the dialog closes.
    if (!LoginHelper::IsFormalLoggedIn()) return Find<LoginButton>("LoginButton")->DataSyncLogin();
    SynchronizeScr::Instance->GetServerData();
    Close();
  }

  void OnLoginSuccess() {
    // Expects the login's user info to be present by the time the event is sent, as value() throws
    // on an empty optional.
    const bool isFirstLogin = LoginHelper::GetLoginUserInfo().value().IsFirstLogin;
    firstLoginCoins->SetActive(false);
    // A first login earns the coins and starts no sync. A later one fetches the server's data
    // directly if it was begun for a sync, and otherwise lets the player choose which data to
    // keep.
    if (isFirstLogin) {
      CurrencyManager::AddDiamond(kFirstLoginCoins);
    } else if (Reg::IsLoginFromSync) {
      SynchronizeScr::Instance->GetServerData();
    } else {
      SynchronizeScr::Instance->ChooseSyncDataDialog();
    }
    Reg::PlatformAPI->ReportEvent(kCategory, "login_success", isFirstLogin ? "True" : "False");
  }

  Handle<Node> firstLoginCoins;
};

REGISTER_COMPONENT(SettingsDialog);

}  // namespace
}  // namespace brisvane
