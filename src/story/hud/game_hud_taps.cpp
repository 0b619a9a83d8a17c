// What the bar's buttons do.
#include "commerce/rules/analytics.h"
#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/chapters/level_list_contexts.h"
#include "home/feedback/prefer_dialog_context.h"
#include "liveops/banks/bank_dialogs.h"
#include "story/hud/game_hud.h"
#include "story/rules/game_data.h"
#include "story/rules/user_behaviour.h"

namespace brisvane {
namespace {

constexpr const char* kOpenedFrom = "main";

void Open(DialogType type) { DialogManager::ShowDialog(type, DialogContext(kOpenedFrom)); }

}  // namespace

// Ties button names to handlers. Buttons that the template lacks are skipped, so one table serves
// all stories. Handlers are added with this HUD as owner, which is what Dispose removes them by.
void GameHUD::BindButtons() {
  const std::pair<const char*, void (GameHUD::*)()> handlers[] = {
      {"PauseButton", &GameHUD::OnPauseClicked},         {"ExtraButton", &GameHUD::OnExtraClicked},
      {"FeedbackButton", &GameHUD::OnFeedbackClicked},   {"HowToPlayButton", &GameHUD::OnHowToPlayClicked},
      {"LevelListButton", &GameHUD::OnLevelListClicked}, {"CoinCounter", &GameHUD::OnShopClicked},
      {"ShuffleButton", &GameHUD::OnShuffleClicked},     {"HintButton", &GameHUD::OnHintClicked},
      {"FreeCoinsButton", &GameHUD::OnFreeCoinsClicked}, {"LuckySpinButton", &GameHUD::OnLuckySpinClicked},
      {"BombButton", &GameHUD::OnBombClicked},
  };
  for (const auto& [name, handler] : handlers) {
    if (const auto button = TryFind<Button>(name)) button->clicked.Add(this, handler);
  }
  // These sound as their handlers or the boards say.
  for (const char* name : {"HowToPlayButton", "ShuffleButton", "HintButton", "BombButton"})
    Quiet(TryFind<Button>(name));
}

void GameHUD::OnPauseClicked() { Open(DialogType::PauseDialog); }

void GameHUD::OnExtraClicked() {
  ElephantBankOpeDialog::ShowDialog(ElephantBankOpeDialogContext(false));
  SendAnalytics("clickextra");
}

void GameHUD::OnFeedbackClicked() {
  DialogManager::ShowDialog(DialogType::PreferDialog, PreferDialogContext(levelOrder, kOpenedFrom));
  SendAnalytics("feedback");
  RecordOnStory("Play_feedback");
}

void GameHUD::OnHowToPlayClicked() {
  // BindButtons quieted this button, so the handler plays the dialog's sound itself.
  SoundHelper::DialogAppear();
  Open(DialogType::HowToPlayDialog);
  SendAnalytics("howplay");
  RecordOnStory("Play_head_howtoplay");
}

void GameHUD::OnLevelListClicked() {
  SceneNavigator::ShowTransation(nullptr, TransitionType::Blind);
  // Chapter ids count from 1 and the dialog takes an index from 0: chapter 3 becomes index 2. The
  // current level must belong to a chapter, since the result is used directly.
  const int chapterIndex = GameData::GetChapterByLevel(GameData::CurrentLevel)->id - 1;
  DialogManager::ShowDialog(DialogType::LevelListDialogB,
                            LevelListDialogBContext(currentStory, chapterIndex, kOpenedFrom));
  SendAnalytics("level_list");
}

void GameHUD::OnShopClicked() {
  Open(DialogType::ShopDialog);
  SendAnalytics("coin_shop");
  RecordOnStory("Play_head_coins");
}

void GameHUD::OnShuffleClicked() {
  SoundHelper::Shuffle();
  // The HUD only announces the tap; whether and how the letters move is up to whoever listens.
  Reg::EventDispatcher.DispatchEvent(AppEventType::ClickShuffle);
  SendAnalytics("shuffle");
}

void GameHUD::OnHintClicked() {
  // The button's world position goes along with the event, so a listener can start from there.
  Reg::EventDispatcher.DispatchEvent(AppEventType::ClickHint, GetHintButtonPosition());
  // The count is asked for the stickman story outright, which fits because RecordOnStory sends
  // nothing in other stories. A count of 2 is recorded as "Play_hint_2".
  RecordOnStory(
      fmt::format("Play_hint_{}", UserBehaviour::Instance().GetUseHintCount(levelOrder, Story::stickman)));
}

void GameHUD::OnFreeCoinsClicked() {
  // Hiding first lowers the shown flag, so the button can be offered again later. A tap therefore
  // reports "hide" and then "click".
  HideFreeCoinsButton();
  Reg::EventDispatcher.DispatchEvent(AppEventType::ClickFreeHint);
  SendAnalytics("freecoins_side", "click");
}

void GameHUD::OnLuckySpinClicked() {
  // Also stops the countdown, which would otherwise run out behind the open dialog.
  HideLuckySpinButton();
  Open(DialogType::LuckySpinDialog);
  SendAnalytics("luckyspin", "click");
  RecordOnStory("Play_luckspin_click");
}

void GameHUD::OnBombClicked() { Reg::EventDispatcher.DispatchEvent(AppEventType::ClickBomb); }

// Reports to two places. The first gets name and parameter apart, the second gets them joined:
// "luckyspin" and "click" become "luckyspin_click". Without a parameter the underscore stays, as
// in "shuffle_".
void GameHUD::SendAnalytics(const std::string& eventName, const std::string& param) const {
  Reg::PlatformAPI->ReportEvent(currentPageName, eventName, param);
  UserBehaviorUtil::TrackUserBehavior(currentPageName, eventName + "_" + param,
                                      currentStory == Story::stickman);
}

// Keeps these names for the stickman story. Unlike the record in ShowFreeCoinsButton, they carry
// no page name.
void GameHUD::RecordOnStory(const std::string& eventName) const {
  if (currentStory == Story::stickman) FirebaseAnalyticsUtil::recordUserBehavior(eventName);
}

}  // namespace brisvane
