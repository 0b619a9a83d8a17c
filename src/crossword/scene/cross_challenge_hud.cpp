/*
 * Connects the crossword's buttons to what they do: shuffle and hint only send events on the
 * mode's bus for other components to act on, while pause, extra and shop open a scene or a dialog
 * directly. Initialize attaches the listeners and Dispose takes them off again. SetData supplies
 * the level's order, which the hint report needs, and makes the sliding buttons active so that
 * StartAnimation can move them.
 */
#include "crossword/scene/cross_challenge_hud.h"

#include "commerce/rules/analytics.h"
#include "frame/animations/hint_warn_animation.h"
#include "frame/animations/move_animation.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/banks/bank_dialogs.h"
#include "story/hud/extra_buttons.h"
#include "story/rules/user_behaviour.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(CrossChallengeHUD);

namespace {

constexpr const char* kSlidingButtons[] = {"ShuffleButton", "HintButton"};

}  // namespace

void CrossChallengeHUD::Initialize(Story story) {
  currentStory = story;
  currentPageName = PageName::GetPageNameByStory(story);
  subscriptions.Add(Event::Collect_Extra_Word, {this, &CrossChallengeHUD::OnExtraRewardCollected});
  // The same handler listens on two dispatchers, the mode's and the application's. Dispose has to
  // clear both, since subscriptions knows only the first.
  Reg::EventDispatcher.AddEventListener(AppEventType::ExtraRewardCollected, HANDLER(OnExtraRewardCollected));
  Find<Button>("PauseButton")->clicked.Add(this, &CrossChallengeHUD::OnPauseClicked);
  Find<Button>("ExtraButton")->clicked.Add(this, &CrossChallengeHUD::OnExtraClicked);
  Find<Button>("ShopButton")->clicked.Add(this, &CrossChallengeHUD::OnShopClicked);
  Find<Button>("ShuffleButton")->clicked.Add(this, &CrossChallengeHUD::OnShuffleClicked);
  Find<Button>("HintButton")->clicked.Add(this, &CrossChallengeHUD::OnHintClicked);
}

void CrossChallengeHUD::Dispose() {
  subscriptions.RemoveAll();
  Reg::EventDispatcher.RemoveEventListeners(this);
  // Clears the listeners of every button below this node, not just the five attached in
  // Initialize.
  for (Button* button : GetNode().AllBelow<Button>()) button->clicked.Clear();
}

void CrossChallengeHUD::SetData(const LevelProgressInfo& progressInfo) {
  order = progressInfo.Order;
  Find<Text>("MissionText")->SetNumber(order);
  for (const char* name : kSlidingButtons) Find(name)->SetActive(true);
}

void CrossChallengeHUD::StartAnimation(bool isEnter) {
  for (const char* name : kSlidingButtons) {
    // Hidden buttons are left out, so SetData has to come before the entering slide.
    if (!Find(name)->IsActive()) continue;
    MoveAnimation& slide = *Find<MoveAnimation>(name);
    isEnter ? slide.Show() : slide.Dismiss();
  }
  ResetHintShakeAnim();
}

void CrossChallengeHUD::ResetHintShakeAnim() { Find<HintWarnAnimation>("Wobble")->ResetCurrentTime(); }

void CrossChallengeHUD::OnPauseClicked() {
  SoundHelper::Button();
  SceneNavigator::GoHome(false, TransitionType::Blind);
}

void CrossChallengeHUD::OnExtraClicked() {
  SoundHelper::Button();
  ElephantBankOpeDialog::ShowDialog(ElephantBankOpeDialogContext(true));
  SendAnalytics("clickextra");
}

void CrossChallengeHUD::OnShopClicked() {
  SoundHelper::Button();
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("cross"));
  SendAnalytics("coin_shop");
  FirebaseAnalyticsUtil::recordUserBehavior("Play_head_coins");
}

void CrossChallengeHUD::OnShuffleClicked() {
  SoundHelper::Shuffle();
  ModeBus().DispatchEvent(Event::REQUEST_SHUFFLE);
  SendAnalytics("shuffle");
}

void CrossChallengeHUD::OnHintClicked() {
  ModeBus().DispatchEvent(Event::SHOW_HINT);
  // Counters are kept by level and story, hence the order remembered from SetData.
  const int hints = UserBehaviour::Instance().GetUseHintCount(order, currentStory);
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("Play_hint_{}", hints));
}

void CrossChallengeHUD::OnExtraRewardCollected() {
  const Handle<ElpExtraButton> extraButton = Find<ElpExtraButton>("ExtraButton");
  // The button may still be hidden when the first extra word is found, so it is shown before its
  // animation plays.
  extraButton->SetActive(true);
  extraButton->CheckFull();
  extraButton->PlayCollectWordAnim("", nullptr);
}

void CrossChallengeHUD::SendAnalytics(const std::string& event, const std::string& param) {
  Reg::PlatformAPI->ReportEvent(currentPageName, event, param);
  // The underscore is added even without a parameter: "shuffle" is tracked as "shuffle_", while
  // the platform report above gets event and parameter apart.
  UserBehaviorUtil::TrackUserBehavior(currentPageName, event + "_" + param, false);
}

}  // namespace brisvane::CrossChallenge
