/*
 * Sets up the home screen and routes its buttons to the game, the shop, the settings, the level
 * list and the play modes. Initialize fills in the entries, connects buttons and event listeners,
 * starts the idle animation and shows whatever rewards or offers are due. Dispose takes the
 * handlers and listeners off again. Buttons go through Bind, which remembers them for that
 * purpose, and offers arrive either by a timer or by an event.
 */
#include "battle/event/word_dice_event_entry.h"
#include "commerce/offer/iap_guide.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/remote_analytics.h"
#include "commerce/rules/user_strategy.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_constants.h"
#include "frame/audio/sound_helper.h"
#include "frame/config/test_helper.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/lifecycle/application_start.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/time/timer.h"
#include "home/chapters/story_grid.h"
#include "home/notices/loading_before_dialog.h"
#include "home/rewards/landing_reward_dialog.h"
#include "home/rules/free_coins.h"
#include "home/rules/object_manager.h"
#include "liveops/bottles/drift_bottle_collector.h"
#include "liveops/promotion/promotion_entries.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "story/escape/object_views.h"
#include "story/rules/game_data.h"
#include "story/rules/guide_manager.h"
#include "story/rules/user_behaviour.h"
#include "wheel/event/wheel_event_entry.h"

namespace brisvane {
namespace {

constexpr float kMusicWhileLeaving = 0.5f;
constexpr float kOfferDelay = 0.5f;
constexpr float kIdlePause = 4;
constexpr float kTwinkleDelay = 0.1f;

// The star swells and shrinks away, each in `seconds`, turning all the while.
Tween Twinkle(NodeRef star, float seconds) {
  // Each Join runs beside the Append before it, so the turn to 55 goes with the swelling and the
  // turn to 80 with the shrinking. With `seconds` at 0.3 the whole takes 0.1 + 0.3 + 0.3 = 0.7
  // seconds.
  return Sequence()
      .Interval(kTwinkleDelay)
      .Append(ScaleTo(star, 1, seconds).With(Ease::OutSine))
      .Join(RotateTo(star, 55, seconds))
      .Append(ScaleTo(star, 0, seconds).With(Ease::InSine))
      .Join(RotateTo(star, 80, seconds));
}

// Sends one click to both trackers under the same name, so that their records can be matched.
void ReportClick(const char* click) {
  Reg::PlatformAPI->ReportEvent("home_page", click, "");
  UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_HOME, click, "");
}

// The home screen: the cell, or the sea after the escape, and the ways into every mode.
class HomeController final : public SceneBaseControllerOf<HomeSceneContext> {
 public:
  void Initialize(const SceneContextRef& context) override {
    SceneBaseControllerOf::Initialize(context);
    Find<Text>("PlayButton/Label")->SetText(fmt::format("DAY {}", GameData::CurrentLevel));
    ShowSetting();
    Find<WordDiceEventEntry>("WordDiceEventEntry")->Init();
    Find<Wheel::WheelEventEntry>("WheelEventEntry")->Init();
    ShowOfferEntry();
    RegisterUIEvents();
    PlayIdleAnimation();
    GuideManager::TriggerGuide();
    SoundHelper::CrossToSceneMusic(SoundConstants::BGM_HOME);
    ShowWelcomeRewardIfDue();
    if (!UserStrategy::IsFirstLaunch()) ShowLandRewardDialog();
    Reg::PlatformAPI->RequestNotificationOnLevelStart(GameData::MaxPassedLevel);
    // The flag is cleared as it is read, so coming back to the home screen does not log another
    // login.
    if (std::exchange(Reg::IsFirstEnterHomePage, false)) RemoteAnalytics::LogLogin();
    Reg::chapterIndex = -1;
    // The offer waits half a second after the screen is set up. The timer is given `this` as its
    // owner, since its callback uses the controller.
    if (TestHelper::ShouldShowIAPGuide(true))
      Timer::Schedule(
          kOfferDelay, [this] { PopUpOffer(); }, this);
    Reg::EventDispatcher.AddEventListener(AppEventType::SHOW_FLOAT_IAP_GUIDE, HANDLER(ShowFloatIAPGuide));
    OpeReg::EventDispatcher.AddEventListener(OpeEventName::SHOW_WHEEL_INFO, this,
                                             &HomeController::ShowWheelInfoDialog);
    // A copy: the action may leave the scene, which drops the context.
    if (const Action enter = sceneContext ? sceneContext->onEnterAction : nullptr) enter();
    Reg::PlatformAPI->HidePlatformSplash();
    CacheManager::PreloadDialogTemplate("ChallengeEntranceDialog");
    CacheManager::PreloadDialogTemplate("ChapterTalkDialog");
    Find<DriftBottleCollector>("DriftBottleEntry")->Init();
    ShowPromotionEntry();
  }

  // Whatever could still call into this controller is let go before the base is disposed: the
  // button handlers, the listeners on both dispatchers and the running routines. A listener added
  // to either dispatcher in Initialize is covered here without a line of its own.
  void Dispose() override {
    UnRegisterUIEvents();
    Reg::EventDispatcher.RemoveEventListeners(this);
    OpeReg::EventDispatcher.RemoveEventListeners(this);
    StopRoutines();
    SceneBaseControllerOf::Dispose();
  }

  void GoBack() override {
    SoundHelper::DialogAppear();
    DialogManager::ShowDialog(DialogType::QuitGameDialog, DialogContext("home"));
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_HOME, "back_key", "");
  }

 private:
  void Started() override {
    // The instance may be absent, in which case there is nothing to check.
    if (ApplicationStart::Instance) ApplicationStart::Instance->TryCheck();
  }

  // Hands the event to the entry's own click method, so the home screen holds no rules about the
  // wheel.
  void ShowWheelInfoDialog() { Find<Wheel::WheelEventEntry>("WheelEventEntry")->OnButtonClicked(); }

  void AppPaused(bool paused) override {
    // Recorded on the way into the pause; coming back from it records nothing.
    if (paused) UserBehaviour::Instance().RecordCurrentStatus(Story::stickman);
  }

  void ShowSetting() {
    const bool isEscaped = GameData::IsEscaped();
    Find("NormalBg")->SetActive(!isEscaped);
    Find("FinishBg")->SetActive(isEscaped);
    // After the escape the cell is gone, so the escape objects and the hole are skipped and just
    // the top panel is made transparent.
    if (isEscaped) return Find<Image>("TopPanelBg")->SetAlpha(0);
    // The tool is looked up for the level the player is about to play: with 12 levels passed, that
    // is level 13.
    ShowEscapeObjects(*Find("NormalBg"), ObjectManager::GetToolId(GameData::MaxPassedLevel + 1));
    ShowHole(*Find<Image>("NormalBg/Hole"));
  }

  // The entry is shown if either discount asks for it. The second is asked only when the first
  // says no, because || stops at the first true answer.
  void ShowOfferEntry() {
    const int level = GameData::CurrentLevel;
    Find("SpecialOffEntry")
        ->SetActive(
            ActivityHelper::ShouldShowEntry(ActivityType::Discount1, level, EntryPosition::HomePage, false) ||
            ActivityHelper::ShouldShowEntry(ActivityType::Discount3, level, EntryPosition::HomePage, true));
  }

  void PopUpOffer() {
    showFinishGuideSeq.Show(*this, [] { ShowIAPGuideAutomatically(true); });
  }

  void ShowFloatIAPGuide() { Find<FloatIAPGuideButton>("SpecialOffEntry")->Checkstatus(); }

  void ShowPromotionEntry() {
    Find<FreeCoinsEntry>("TrfAdEntry")->ShowIfDue();
    // The exchange marks the images as loaded before loading begins, so later visits to this
    // screen skip the preload.
    if (!std::exchange(Reg::isTrfLoadImage, true)) TransferFlowAdManager::PreLoadImageList();
  }

  // Returns null when the layout has no button of that name, so a layout may leave one out.
  // Buttons that were found are the ones stored, which lets UnRegisterUIEvents use each handle
  // without a check.
  Handle<Button> Bind(std::string_view name, void (HomeController::*handler)()) {
    const Handle<Button> button = TryFind<Button>(name);
    if (!button) return nullptr;
    button->clicked.Add(this, handler);
    boundButtons.push_back(button);
    return button;
  }

  void RegisterUIEvents() {
    Bind("PlayButton", &HomeController::OnPlayClicked);
    Bind("ChallengeButton", &HomeController::OnChallengeClicked);
    Quiet(Bind("SettingsButton", &HomeController::OnSettingClicked));
    Quiet(Bind("ShopButton", &HomeController::OnShopClicked));
    Bind("LevelListButton", &HomeController::OnLevelListClicked);
  }

  void UnRegisterUIEvents() {
    // The list is emptied as it is taken, so a second call finds nothing left to remove.
    for (const Handle<Button>& button : std::exchange(boundButtons, {})) button->clicked.Remove(this);
  }

  void PlayIdleAnimation() {
    const Handle<Node> play = Find("Play");
    // One round is a pause of 4 seconds, then the button's pulse of 0.3 + 0.8 = 1.1 seconds with
    // the shorter twinkle beside it, 5.1 seconds in all. It repeats until the controller's tweens
    // end.
    Sequence()
        .Interval(kIdlePause)
        .Append(Sequence()
                    .Append(ScaleTo(play, 1.1f, 0.3f).With(Ease::InBack))
                    .Append(ScaleTo(play, 1, 0.8f).With(Ease::OutBounce)))
        .Join(Twinkle(Find("PlayStar"), 0.3f))
        .Loops(kForever)
        .Play(this);
  }

  void OnPlayClicked() {
    // The buttons go dead before the transition starts, so a second tap on play cannot start
    // another one while the scene is leaving.
    for (const char* name : {"PlayButton", "ChallengeButton", "CrossChallengeButton"}) {
      Find<Button>(name)->SetInteractable(false);
    }
    AudioManager::Instance->BackgroundMusicFadeDown(kMusicWhileLeaving);
    SceneNavigator::GoGame(TransitionType::Blind);
    ReportClick("click_play");
    FirebaseAnalyticsUtil::recordUserBehavior("Home_start");
  }

  void OnChallengeClicked() {
    DialogManager::ShowDialog(DialogType::ChallengeEntranceDialog, DialogContext("home"));
  }

  void OnSettingClicked() {
    SoundHelper::DialogAppear();
    DialogManager::ShowDialog(DialogType::SettingsDialog, DialogContext("home"));
    ReportClick("click_setting");
    FirebaseAnalyticsUtil::recordUserBehavior("Home_head_setting");
  }

  void OnShopClicked() {
    FirebaseAnalyticsUtil::recordUserBehavior("Home_head_coins");
    SoundHelper::DialogAppear();
    DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("home"));
    ReportClick("click_shop");
  }

  void OnLevelListClicked() { OpenStoryGridOfCurrentLevel(); }

  // The buttons that carry a click handler of this controller. Bind adds to it and
  // UnRegisterUIEvents empties it.
  std::vector<Handle<Button>> boundButtons;
  LoadingBeforeDialog showFinishGuideSeq;
};

REGISTER_COMPONENT(HomeController);

}  // namespace
}  // namespace brisvane
