/*
 * Pairs dialog names and scenes with functions that open each dialog with ready-made arguments, so
 * that a caller can walk the table and open them in turn. Nothing here changes the scene: the
 * caller must already be in the one that a row names. Dialogs outside the table either come up
 * through play or are opened by name alone with `OpenBare`. `DialogTemplates` reads the names from
 * the content files, which lets a caller check these groups against what the game ships.
 */
#include "play/sweep/dialog_openings.h"

#include <algorithm>
#include <filesystem>

#include "commerce/accounts/login_button.h"
#include "commerce/offer/iap_guide.h"
#include "commerce/shop/shop_contexts.h"
#include "commerce/sync/select_progress_dialog_context.h"
#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "engine/core/date_time.h"
#include "frame/dialogs/dialog_manager.h"
#include "home/challenge/challenge_win_dialog_context.h"
#include "home/chapters/level_list_contexts.h"
#include "home/chapters/story_grid.h"
#include "home/chapters/transition_util.h"
#include "home/drama/cut_scene_contexts.h"
#include "home/feedback/prefer_dialog_context.h"
#include "home/feedback/rate_us_dialog_context.h"
#include "home/level/upgrade_dialog_context.h"
#include "home/lucky_box/gift_remind_dialog_context.h"
#include "home/lucky_spin/ad_reward_dialog_context.h"
#include "home/notices/add_diamonds_dialog_context.h"
#include "home/notices/clue_dialog_context.h"
#include "home/rewards/extra_words_dialog_context.h"
#include "home/rewards/landing_reward_dialog.h"
#include "home/rules/drama_manager.h"
#include "home/rules/gift_manager.h"
#include "home/rules/object_manager.h"
#include "liveops/bottles/message_dialogs.h"
#include "liveops/rules/operation_event_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_toasts.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/rules/debts.h"
#include "story/rules/game_data.h"
#include "wheel/dialogs/match_dialogs.h"

namespace brisvane {
namespace {

// The sample level of most rows that need one, and the start of the search in `ShowObjectUpgrade`.
// It must lie in a chapter, because `ShowChapterTalk` dereferences the chapter found for it.
constexpr int kLevel = 31;
// The first level won with a postcard after it.
constexpr int kPostcardLevel = 50;
// Sample amounts for the contexts below. They reach the pictures as arguments and do not have to
// match the player's state.
constexpr int kRewardCoins = 60;
constexpr int kRewardHints = 2;
constexpr int kCloudLevel = 120;
constexpr int kCloudCoins = 900;
constexpr int kCloudBombs = 3;
constexpr int kSpinMultiplier = 3;
constexpr int kLoginDay = 2;
constexpr int kFirstBoost = 1;
constexpr const char* kRateKey = "ask_to_rate";
// Shorter than the default of 1.5 seconds in `DialogOpening`, for rows whose dialog would be gone
// by then.
constexpr double kNoticeSettle = 0.6;
// Until its buttons have come in.
constexpr double kPageSettle = 4;
// Behind its cover, then its words, and then its button.
constexpr double kEscapeSettle = 6.5;

// The `auto` parameter makes this a template, so each context reaches `ShowDialog` with its own
// static type and is not cut down to a base.
void Show(DialogType type, const auto& context) { DialogManager::ShowDialog(type, context); }

// Both interstitial rows use the first ad content, so their pictures differ by dialog type and
// style and not by the ad. The content list must not be empty.
void ShowInterstitial(DialogType type, int style) {
  Show(type, TrfInterstialAdDialogContext(TransferFlowAdManager::GetAdContents().at(0), style));
}

// A bottle with one of the messages that the game ships.
DriftBottleMessage CaughtBottle() { return DriftBottleMessage::Parse(Json::Object()); }

// The dialog type is not named here: the five cut scene rows differ in the setting alone, and
// `DramaManager` gets from it the drama to show. A new setting needs a default drama of that name.
void ShowCutScene(const char* setting) {
  DramaManager::ShowDramaAnimDialog(
      DramaContext(kLevel, DramaManager::GetDefaultDramaVo(setting), true, "game"));
}

// The first level from `kLevel` on whose win offers an upgrade of the object it unlocks.
void ShowObjectUpgrade() {
  // The search has no upper end, so the content must hold a level from 31 on that passes both
  // tests. If 31 and 32 fail one of them and 33 passes both, the dialog is opened for 33.
  int level = kLevel;
  while (!ObjectManager::IsUnlockingObjectAtLevel(level) || !ObjectManager::IsObjectHaveTag(level)) ++level;
  // `next` is dereferenced at once, so the level found must have a next object. The loop above is
  // what picks such a level; a fixed number could stop fitting when the content changes.
  Show(DialogType::ObjectUpgradeDialog,
       UpgradeDialogContext(level, *ObjectManager::GetRangeObjects(level).next, nullptr));
}

void ShowChapterTalk() {
  // The previous chapter is looked up through the level just before this one starts: for a chapter
  // that starts at level 25, the lookup asks for level 24.
  const ChapterInfo& chapter = *GameData::GetChapterByLevel(kLevel);
  Show(DialogType::ChapterTalkDialog,
       ChapterTalkDialogContext(true, chapter, GameData::GetChapterByLevel(chapter.startLevel - 1),
                                OpenedFrom("synopsis")));
}

// Each row builds its context when it is called and not when the table is initialised, so managers
// and game data are first touched once the game runs. Names are compared as text with the template
// names, so a misspelt row leaves its template to be opened bare. Rows of one scene are opened in
// the order they stand here, and a row without a third value takes the default settle time.
const DialogOpening kOpenings[] = {
    {"AdRewardDialog", "Home",
     [] {
       Show(DialogType::AdRewardDialog, AdRewardDialogContext(kRewardCoins, kSpinMultiplier,
                                                              LuckySpinResult::DiamondPackB, "lucky_spin"));
     }},
    {"ChapterListDialog", "Home",
     [] { Show(DialogType::ChapterListDialog, ChapterListDialogContext(Story::stickman, false, "home")); }},
    {"LevelListDialogB", "Home", OpenStoryGridOfCurrentLevel},
    {"GiftRemindDialog", "Home",
     [] {
       // The boost is dereferenced, so an object with id 1 must exist.
       Show(DialogType::GiftRemindDialog,
            GiftRemindDialogContext(*GiftManager::Instance().GetboostObjectbyId(kFirstBoost)));
     }},
    {"IAPGuideDialogNew", "Home", [] { ShowIAPGuideAutomatically(true); }},
    {"LandingRewardDialog", "Home",
     [] { Show(DialogType::LandingRewardDialog, LandingRewardDialogContext(DateTime::Now(), kLoginDay)); }},
    {"LogoutConfirmDialog", "Home",
     [] { Show(DialogType::LogoutConfirmDialog, LogoutConfirmDialogContext(nullptr)); }},
    {"SelectProgressDialog", "Home",
     [] {
       Show(DialogType::SelectProgressDialog,
            SelectProgressDialogContext(kCloudLevel, kCloudCoins, kCloudBombs, nullptr, nullptr));
     }},
    {"RateUsDialog", "Home", [] { Show(DialogType::RateUsDialog, RateUsDialogContext(kRateKey)); }},
    {"RateUsSubmitDialog", "Home",
     [] { Show(DialogType::RateUsSubmitDialog, RateUsDialogContext(kRateKey)); }},
    {"VIPDailyRewardDialog", "Home",
     [] { Show(DialogType::VIPDailyRewardDialog, VIPDailyRewardDialogContext(kRewardCoins, kRewardHints)); }},
    {"AddDiamondsAnimate_2", "Synopsis",
     [] {
       Show(DialogType::AddDiamondsAnimate_2,
            AddDiamondsDialogContext(Debts::Owe("flight", 1), {0, 0}, 1, nullptr));
     }},
    {"CaptainSayingDialog", "Synopsis",
     [] {
       Show(DialogType::CaptainSayingDialog,
            CaptainSayingDialogContext({{"Great! You find unuseful letter, blow-up!"}}, nullptr));
     }},
    {"ChapterTalkDialog", "Synopsis", ShowChapterTalk},
    {"Clue", "Synopsis", [] { Show(DialogType::Clue, ClueDialogContext("Not a legal word!")); },
     kNoticeSettle},
    {"ColorGuideDialog", "Synopsis", [] { Show(DialogType::ColorGuideDialog, ColorGuideDialogContext()); }},
    {"ExtraWordsDialog", "Synopsis",
     [] { Show(DialogType::ExtraWordsDialog, ExtraWordialogContext(false)); }},
    {"LevelClearDialog", "Synopsis", [] { OpenLevelClearPage(kLevel, OpenedFrom("game")); }, kPageSettle},
    {"NextAnimationDialog", "Synopsis",
     [] {
       Show(DialogType::NextAnimationDialog, NextAnimationDialogContext(kPostcardLevel, OpenedFrom("game")));
     }},
    {"ObjectUpgradeDialog", "Synopsis", ShowObjectUpgrade},
    {"UpgradeSucceedDialog", "Synopsis",
     [] { Show(DialogType::UpgradeSucceedDialog, UpgradeSucceedDialogContext(nullptr)); }, kNoticeSettle},
    {"PreferDialog", "Synopsis", [] { Show(DialogType::PreferDialog, PreferDialogContext(kLevel, "game")); }},
    {"PrisonAnimDialog", "Synopsis", [] { ShowCutScene("prison"); }},
    {"OutDoorAnimDialog", "Synopsis", [] { ShowCutScene("outdoor"); }},
    {"OpenDoorAnimDialog", "Synopsis", [] { ShowCutScene("opendoor"); }},
    {"BurrowAnimDialog", "Synopsis", [] { ShowCutScene("burrow"); }},
    {"EscapeSuccessDialog", "Synopsis", [] { ShowCutScene("escape"); }, kEscapeSettle},
    {"ChallengeWinDialog", "DailyChallenge",
     [] { Show(DialogType::ChallengeWinDialog, ChallengeWinDialogContext(1)); }},
    {"CrossChallengeRewardDialog", "CrossChallenge",
     [] {
       Show(DialogType::CrossChallengeRewardDialog,
            CrossChallenge::CrossChallengeRewardContext(false, "cross"));
     }},
    {"TrfInterstialAd1", "Synopsis", [] { ShowInterstitial(DialogType::TrfInterstialAd1, 1); }},
    {"TrfInterstialAd2", "Synopsis", [] { ShowInterstitial(DialogType::TrfInterstialAd2, 2); }},
    {"TipsDialog", "Home", [] { TipsOpeDialog::ShowDialog(OperationEventManager::pigBankTips[0]); },
     kNoticeSettle},
    {"ReceiveDriftBottleDialog", "Home",
     [] {
       ReceiveDriftBottleOpeDialog::ShowDialog(CaughtBottle(), BottleMessageType::New,
                                               OpeDialogShowOption::kToast);
     }},
    {"OpenDriftBottleDialog", "Home",
     [] {
       // This dialog takes the context type of the receiving dialog, so the message type and the
       // message are filled in by hand. The context is moved into the call and must not be read
       // after it.
       ReceiveDriftBottleOpeDialogContext caught;
       caught.messageType = BottleMessageType::New;
       caught.message = CaughtBottle();
       OpenDriftBottleOpeDialog::ShowDialog(std::move(caught));
     }},
    {"MessageDialog", "Home", [] { Wheel::MessageOpeDialog::ShowDialog("Match failed, please try again!"); }},
};

// A name here is passed over when the bare dialogs are opened, so some step of play has to picture
// it. Adding a name without such a step makes the sweep report it as not pictured.
constexpr std::string_view kReachedByPlay[] = {
    "GuideTutorialDialog",    "SimpleGuideDialog",         "WordDiceEventInfoDialog", "MoleOnlineMatchDialog",
    "MoleOnlineResultDialog", "WheelGuideDialog",          "CheckLetterDialog",       "WheelPauseDialog",
    "SolvedTransitionDialog", "ConstellationRewardDialog", "WheelInfoDialog",
};

}  // namespace

// The span points into a table with static storage, so it stays valid as long as the program runs.
std::span<const DialogOpening> DialogOpenings() { return kOpenings; }

// The match is exact and case-sensitive, and an unknown name gives false.
bool IsReachedByPlay(std::string_view dialog) { return std::ranges::count(kReachedByPlay, dialog) > 0; }

std::vector<std::string> DialogTemplates() {
  std::vector<std::string> names;
  // The stem drops the folders and the last extension: "Dialogs/Clue.json" becomes "Clue".
  for (const std::string& path : Content::List("Dialogs", ".json"))
    names.push_back(std::filesystem::path(path).stem().string());
  return names;
}

void OpenBare(const std::string& name) {
  // The position in `kDialogNames` is used as the value of the enum, so the two must keep the same
  // order: the name at index 4 opens the `DialogType` whose value is 4.
  const auto typed = std::ranges::find(kDialogNames, name);
  if (typed != std::end(kDialogNames)) {
    DialogManager::ShowDialog(static_cast<DialogType>(typed - std::begin(kDialogNames)));
  } else {
    // Every name that `kDialogNames` lacks comes here, a misspelt one too.
    OpeDialogController::ShowDialog(name);
  }
}

}  // namespace brisvane
