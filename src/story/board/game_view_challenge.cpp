/*
 * Runs the daily challenge, where a guess is judged on the submit button rather than when a row
 * fills up. Initialize restores the stored position, and EnterLevel loads that day and level,
 * renews stale progress and makes the board ready at once, with no slide. Submitting leads through
 * CheckUserAnswer, which colours the letter keys, to OnJudged, which records the result. While the
 * challenge guide is due, the help buttons are hidden and tutorial events follow the player's
 * steps. After a win NextLevelClick enters the next level or, after the day's last one, opens the
 * reward dialog.
 */
#include "story/board/game_view_challenge.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/app_hint_reward_ad.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/guide_manager.h"

namespace brisvane {

REGISTER_COMPONENT(GameViewChallenge);

namespace {

// Posts the event only while the guide is due, so callers need no check of their own.
void TellTutorial(AppEventType type) {
  if (ChallengeGameData::ShouldShowGuide()) Reg::EventDispatcher.DispatchEvent(type);
}

}  // namespace

void GameViewChallenge::Created() {
  BoardView::Created();
  // Found here because Initialize connects to the button and EnterLevel disables it.
  SubmitButton = Find<Button>("SubmitButton");
}

void GameViewChallenge::Initialize() {
  SetUp();
  Reg::EventDispatcher.AddEventListener(AppEventType::NextLevelClick, HANDLER(OnGotoNextLevel));
  Reg::EventDispatcher.AddEventListener(AppEventType::OnLettersEnough, HANDLER(OnLettersEnough));
  SubmitButton->clicked.Add(this, &GameViewChallenge::OnSubmitClicked);
  // Must come before EnterLevel, which reads CurrentDay and CurrentLevel from ChallengeGameData.
  ChallengeGameData::ResumeStoredPosition();
  EnterLevel();
}

void GameViewChallenge::Dispose() {
  // Undoes the connection made in Initialize, so the button no longer calls a disposed board.
  SubmitButton->clicked.Remove(this);
  BoardView::Dispose();
}

void GameViewChallenge::EnterLevel() {
  // A new level starts with no letters, so submitting stays off until OnLettersEnough reports
  // true.
  SubmitButton->SetInteractable(false);
  currentDay = ChallengeGameData::CurrentDay;
  currentLevelOrder = ChallengeGameData::CurrentLevel;
  luckySpin.EnterLevel();

  const LevelVO& level = *ChallengeGameData::GetLevelInfoByOrder(currentDay, currentLevelOrder);
  auto& state = ChallengeGameData::levelProgressInfo;
  // The board's progress sits inside the challenge's own record. When it is stale the whole record
  // is replaced, and ShowLevel must read the inner progress after that.
  if (IsStale(*state->levelProgressInfo, level))
    state = ChallengeLevelProgressInfo::GenerateInfo(currentDay, currentLevelOrder);
  ShowLevel(level, state->levelProgressInfo, true);
  ChallengeGameData::ShouldShowGuide() ? hud->HideBombAndHint() : hud->ShowBombAndHint();
  Find<Text>("SubmitInfo")
      ->SetText(fmt::format("Submit words with {}+ letters", ChallengeGameData::GetMinSubmitNum()));

  Reg::EventDispatcher.DispatchEvent(AppEventType::EnterLevel, currentDay, currentLevelOrder);
  background->SetActive(false);
  hud->StartAnimation(true);
  OnAllReady();
  // The dashboards expect this event twice.
  Reg::PlatformAPI->ReportRealTimeEvent("daily_level_enter", DayAndLevel(), "");
}

void GameViewChallenge::OnAllReady() {
  GuideManager::TriggerGuide();
  Reg::EventDispatcher.DispatchEvent(AppEventType::LevelIsReady, currentLevelOrder);
  AppHintRewardAd::FreeHint.LoadAd();
  Reg::PlatformAPI->ReportRealTimeEvent("daily_level_enter", DayAndLevel(), "");
  UserBehaviorUtil::TrackUserBehavior("challenge", "level_enter", DayAndLevel());
}

void GameViewChallenge::OnGotoNextLevel() {
  // currentLevelOrder is still the level just played. EnterLevel does not add one to it but reads
  // the position again from ChallengeGameData.
  if (currentLevelOrder < ChallengeGameData::kLevelsPerDay) return EnterLevel();
  DialogManager::ShowDialog(DialogType::ChallengeRewardDialog, DialogContext("Home"));
}

// Labels reports with both numbers, so day 12, level 3 becomes "12_3".
std::string GameViewChallenge::DayAndLevel() const {
  return fmt::format("{}_{}", currentDay, currentLevelOrder);
}

void GameViewChallenge::SaveProgress() const { ChallengeGameData::SaveProgress(); }

void GameViewChallenge::OnSubmitClicked() {
  // The answer is handled first, and the tutorial hears of the click after the judgement and its
  // colour events.
  HandleUserAnswer();
  wordPreviewer->SetEnableBackSpace(true);
  TellTutorial(AppEventType::ClickSubmit);
}

Judgement GameViewChallenge::CheckUserAnswer(const std::string& guess) {
  Judgement judgement = JudgeChallengeGuess(guess, CurrentLevelVo()->Answer);
  // Skips a guess without correct letters, which would otherwise still send the yellow tutorial
  // event.
  if (!judgement.correctLetters.empty()) MarkCorrectLetters(judgement.correctLetters);
  return judgement;
}

void GameViewChallenge::MarkCorrectLetters(std::string_view correctLetters) {
  const LevelVO& level = *CurrentLevelVo();
  operatingZone->SetCorrectLetters(correctLetters, false);
  // Counts after marking, so letters from earlier guesses and this one add up. For a five-letter
  // answer a count of 3 posts the yellow event, while 5 marks the whole answer again with true and
  // posts the green one.
  const bool foundAll = operatingZone->GetCorrectLettersCount("") == level.LengthOfAnswer();
  if (foundAll) operatingZone->SetCorrectLetters(level.Answer, true);
  TellTutorial(foundAll ? AppEventType::TriggerChallengeGreen : AppEventType::TriggerChallengeYellow);
}

void GameViewChallenge::OnJudged(const UserAnswerState& answerState) {
  if (answerState.wordState == WordState::ILLEGAL_WORD) ShowIllegalWordClue();
  // Illegal words count as misses too, as on the main story's board.
  if (answerState.wordState != WordState::CORRECT_ANSWER) luckySpin.CountMiss();
  RecordOutcome(answerState.wordState);
}

void GameViewChallenge::OnGameWin() {
  SoundHelper::Win();
  Reg::PlatformAPI->ReportRealTimeEvent("daily_level_finish", DayAndLevel(), "");
  ChallengeGameData::OnWin(currentDay, currentLevelOrder);
  hud->StartAnimation(false);
  Reg::EventDispatcher.DispatchEvent(AppEventType::Win, true);
}

void GameViewChallenge::ReportHint(HelpPayment payment) {
  // A hint that could not be paid for is reported under a fixed page name. The other outcomes take
  // the shared path.
  if (payment == HelpPayment::Lacking) return Reg::PlatformAPI->ReportEvent("game_page", "hint", "lack");
  BoardView::ReportHint(payment);
}

}  // namespace brisvane
