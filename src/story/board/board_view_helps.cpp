// Hints, bombs and the free-coins video, on every board.
#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/free_coin_reward_util.h"
#include "commerce/rules/video_controller.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/rules/free_coins.h"
#include "story/board/board_view.h"
#include "story/rules/currency_manager.h"
#include "story/rules/user_behaviour.h"

namespace brisvane {

// FreeHintRewarded and FreeHintClosed work as a pair through isFreeCoinRewarded: the first sets it
// and the second consumes it.
void BoardView::ListenForHelps() {
  AppEventDispatcher& bus = Reg::EventDispatcher;
  bus.AddEventListener(AppEventType::ClickHint, HANDLER(OnHintClicked));
  bus.AddEventListener(AppEventType::ClickFreeHint, HANDLER(OnFreeHintClicked));
  bus.AddEventListener(AppEventType::UseHintFree, HANDLER(OnUseHintFree));
  bus.AddEventListener(AppEventType::ClickBomb, HANDLER(OnBombClicked));
  bus.AddEventListener(AppEventType::FreeHintLoaded, HANDLER(OnFreeHintLoaded));
  bus.AddEventListener(AppEventType::FreeHintRewarded, HANDLER(OnFreeHintRewarded));
  bus.AddEventListener(AppEventType::FreeHintClosed, HANDLER(OnFreeHintClosed));
}

void BoardView::OnHintClick(bool isBomb) {
  // Leaves before any payment when no letter is left to hint. DisplayHint dereferences
  // NextHintLetter without a check, so its callers must test it first.
  if (isWon || !NextHintLetter(*progressInfo)) return;
  const HelpPayment payment = PaymentForHelp(isBomb);
  if (payment != HelpPayment::Lacking) {
    SoundHelper::PlaySound(SoundConstants::HINT);
    DisplayHint(isBomb);
    // A hint taken through the bomb button raises the bomb count when a free bomb pays for it, but
    // not when coins do. The count has to change before SaveProgress to be stored with the hint.
    if (payment == HelpPayment::FreeBomb) ++progressInfo->useBombCount;
    SaveProgress();
  }
  // Runs for Lacking too, since Charge is what opens the dialog about missing coins.
  Charge(payment);
  ReportHint(payment);
}

// Gives a hint without payment, sound or report. DisplayHint still records it as a used hint.
void BoardView::OnUseHintFree() {
  if (isWon || !NextHintLetter(*progressInfo)) return;
  DisplayHint(false);
  SaveProgress();
}

void BoardView::DisplayHint(bool isBomb) {
  // On boards that freeze for hints, the freeze lasts until AfterHintDisplay lifts it.
  freeze = traits.freezesForHints;
  const Vec2 from = isBomb ? hud->GetBombButtonPosition() : hud->GetHintButtonPosition();
  wordPreviewer->AppendHintLetter(*NextHintLetter(*progressInfo), [this, from](int index) {
    wordPreviewer->RevealHint(index, from, Guard([this] { AfterHintDisplay(); }));
  });
  UserBehaviour::Instance().RecordUseHint(currentLevelOrder, traits.countsAs);
}

// Drops whatever was typed and brings the previewer, cursor and letter keys back in step with the
// empty input. On a won board it changes nothing, so a freeze set by then stays.
void BoardView::AfterHintDisplay() {
  if (isWon) return;
  freeze = false;
  inputAnswer.Clear();
  wordPreviewer->Reset();
  wordPreviewer->UpdateCursor();
  operatingZone->OnInputAnswerCleared();
}

void BoardView::OnBombClicked() {
  // With no useless letters on the keys a bomb has nothing to clear, so it reveals a letter
  // instead and is still paid for as a bomb.
  operatingZone->GetAllUselessletter().empty() ? OnHintClick(true) : OnBombClick();
}

void BoardView::OnBombClick() {
  if (isWon) return;
  const std::string letters = LettersToBomb(*progressInfo);
  if (letters.empty()) return;
  const HelpPayment payment = PaymentForHelp(true);
  // Whether free or paid with coins, a bomb that goes off raises useBombCount, and it does so
  // before the save.
  if (payment != HelpPayment::Lacking) {
    SoundHelper::PlaySound(SoundConstants::BOMB);
    BlowUp(letters, true);
    ++progressInfo->useBombCount;
    SaveProgress();
  }
  Charge(payment);
  ReportBomb(payment);
}

// Settles the outcome PaymentForHelp chose: one free bomb, kHelpPrice coins, or nothing taken and
// a dialog shown.
void BoardView::Charge(HelpPayment payment) {
  switch (payment) {
    case HelpPayment::FreeBomb: CurrencyManager::SubFreeBomb(); return hud->OnFreeBombUsed();
    case HelpPayment::Coins: return CurrencyManager::SubDiamond(kHelpPrice);
    case HelpPayment::Lacking:
      SoundHelper::Button();
      return DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("main"));
  }
}

void BoardView::ReportHint(HelpPayment payment) {
  if (payment == HelpPayment::Lacking) return Report("hint", "lack");
  // A free bomb spent as a hint is recorded as a bomb here and as a hint in DisplayHint, so it
  // raises both counters.
  if (payment == HelpPayment::FreeBomb)
    UserBehaviour::Instance().RecordUseBomb(currentLevelOrder, traits.countsAs);
  ReportUse("hint");
  if (payment == HelpPayment::Coins) CPlayerPrefs::RecordUseHintOrBomb();
}

void BoardView::ReportBomb(HelpPayment payment) {
  if (payment == HelpPayment::Lacking) return Report("bomb", "lack");
  UserBehaviour::Instance().RecordUseBomb(currentLevelOrder, traits.countsAs);
  // A free bomb is labelled "free", while a bought one carries the level number, as hints do.
  payment == HelpPayment::FreeBomb ? Report("bomb", "free") : ReportUse("bomb");
}

void BoardView::ReportUse(const std::string& help) const {
  Report(help, std::to_string(currentLevelOrder));
  UserBehaviorUtil::TrackUserBehavior(PageName::GetPageNameByStory(traits.story), "use_" + help, true);
}

void BoardView::Report(const std::string& action, const std::string& label) const {
  Reg::PlatformAPI->ReportEvent(PageName::GetPageNameByStory(traits.story), action, label);
}

void BoardView::OnFreeHintClicked() {
  if (CPlayerPrefs::GetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW, true)) {
    // Clears any earlier reward, so that closing without a new one pays nothing.
    isFreeCoinRewarded = false;
    DialogManager::ShowDialog(DialogType::FreeCoinsDialog, DialogContext("game"));
  } else if (AppHintRewardAd::FreeHint.IsLoadedWhenShow()) {
    isFreeCoinRewarded = false;
    VideoController::TryLookVideo(VideoController::freehint);
  } else {
    Reg::PlatformAPI->ShowToast("Ads Not Ready!");
  }
}

void BoardView::OnFreeHintRewarded() {
  isFreeCoinRewarded = true;
  Report("freehint", "rewarded");
}

void BoardView::OnFreeHintClosed() {
  // Reads and clears the flag in one step, so a second close event cannot open the reward dialog
  // again.
  if (!std::exchange(isFreeCoinRewarded, false)) return;
  DialogManager::ShowDialog(
      DialogType::FreeCoinsClamDialog,
      FreeCoinsClamDialogContext(FreeCoinRewardUtil::GetRewardNum(), FreeCoinsType::VideoReward));
  FirebaseAnalyticsUtil::SendEvent("freehint_1", "");
}

}  // namespace brisvane
