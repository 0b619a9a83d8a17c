/*
 * Runs the side story's board, which waits out of view until EnterLevel is called with a level
 * number. That call loads the level and its separate side progress, then slides the board in, and
 * LevelIsReady follows when the slide ends. Judging is lighter than on the other boards: an
 * illegal word brings up a clue, and no outcome is recorded. A win is reported and stored before
 * the board slides out and posts Win.
 */
#include "story/board/side_story_game_view.h"

#include "commerce/rules/app_hint_reward_ad.h"
#include "frame/audio/sound_helper.h"
#include "frame/reg.h"
#include "story/rules/game_data.h"

namespace brisvane {

REGISTER_COMPONENT(SideStoryGameView);

void SideStoryGameView::Initialize(bool synopsis, const Breadcrumb& /*tracking*/) {
  isSynopsis = synopsis;
  SetUp();
  // Called after SetUp. The board stays there until SlideIn in EnterLevel brings it back.
  PlaceOutOfView();
}

void SideStoryGameView::EnterLevel(int levelOrder) {
  currentLevelOrder = levelOrder;
  // Side levels are found by id, not by order: level 3 has the id kSideStoryIdBase + 3. Fresh
  // progress is made from the same id, while events and reports carry the plain number.
  const int levelId = GameData::kSideStoryIdBase + levelOrder;
  const LevelVO& level = *GameData::GetLevelInfoById(levelId);
  LevelProgressRef& state = GameData::SideStoryLevelProgressInfo;
  if (IsStale(*state, level)) state = LevelProgressInfo::GenerateSideStoryInfo(levelId);
  ShowLevel(level, state, !isSynopsis);
  Reg::EventDispatcher.DispatchEvent(AppEventType::EnterLevel, levelOrder);
  // The number is captured by value because the callback runs after this method has returned.
  SlideIn([levelOrder] {
    Reg::EventDispatcher.DispatchEvent(AppEventType::LevelIsReady, levelOrder);
    AppHintRewardAd::FreeHint.LoadAd();
  });
  Reg::PlatformAPI->ReportRealTimeEvent("sidestory_level_enter", std::to_string(levelOrder), "");
}

void SideStoryGameView::SaveProgress() const { GameData::SaveSideProgress(); }

Judgement SideStoryGameView::CheckUserAnswer(const std::string& guess) {
  return JudgeSideStoryGuess(guess, CurrentLevelVo()->Answer);
}

void SideStoryGameView::OnJudged(const UserAnswerState& answerState) {
  if (answerState.wordState == WordState::ILLEGAL_WORD) ShowIllegalWordClue();
}

void SideStoryGameView::OnGameWin() {
  SoundHelper::Win();
  Reg::PlatformAPI->ReportRealTimeEvent("sidestory_level_finish", std::to_string(currentLevelOrder), "");
  GameData::SideStoryWin(currentLevelOrder);
  SlideOut(true, [] { Reg::EventDispatcher.DispatchEvent(AppEventType::Win, true); });
}

void SideStoryGameView::ReportBomb(HelpPayment payment) {
  // Reports free bombs alone. Charge is separate, so bombs paid with coins still cost coins and a
  // lack of them still opens the dialog.
  if (payment == HelpPayment::FreeBomb) BoardView::ReportBomb(payment);
}

}  // namespace brisvane
