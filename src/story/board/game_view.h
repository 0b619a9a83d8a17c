#pragma once

#include "frame/base/message_tracking.h"
#include "frame/prelude.h"
#include "story/board/board_view.h"
#include "story/guides/idle_guides.h"

namespace brisvane {

// The story's board: Boards/Story. It enters GameData's current level, now and on NextLevelClick,
// and posts EnterLevel, LevelIsReady and, once it has left the screen, Win.
// Of the scene's nodes it switches "NormalContainer" and "SpiderNet" against "SynopsisContainer".
class GameView final : public BoardView {
 public:
  GameView() : BoardView({.story = Story::stickman, .countsAs = Story::stickman, .undoCategory = "game"}) {}

  // With `synopsis` the board slides in and out; without, its tiles grow in place.
  void Initialize(bool synopsis, Breadcrumb tracking);
  void Dispose() override;

  // False on a level whose win plays a drama in the cell. Set before EnterLevel is posted.
  bool IsPlainView() const { return isPlainView; }

 private:
  void EnterLevel();
  void Decorate(const LevelVO& level);
  void SetTips(const LevelVO& level);
  void PlayEntry();
  void PromptSideStoryIfDue();
  void OnAllReady();
  void LoadAd() const;
  void OnDialogOpened() { operationGuide->IsPaused = true; }
  void OnDialogCleared() { operationGuide->IsPaused = false; }
  void SaveProgress() const override;

  void OnTileTyped(LetterInfo& tile) override { tile.state = ColorState::None; }
  void OnShuffleClicked() override;
  Judgement CheckUserAnswer(const std::string& guess) override;
  void OnJudged(const UserAnswerState& answerState) override;
  void CollectExtraWord(const std::string& word);
  void HandleExtraAlready();
  void CheckShowLucky();
  void OnWrongAnswerShown(const UserAnswerState& answerState) override { TryTriggerBlowUpGuide(answerState); }
  void OnCorrectAnswerFlash() override;
  void OnGameWin() override;
  void OnGameOverAnaly() const;

  void OnBombClicked() override;
  void ReportHint(HelpPayment payment) override;
  void ReportBomb(HelpPayment payment) override;
  void OnFreeHintClicked() override;

  Handle<WordOperationGuide> operationGuide;
  Handle<WordOperationAnswerGuide> operationAnswerGuide;
  Breadcrumb messageTracking;
  bool isSynopsis = true;
  bool isFirstEnter = true;
  bool isPlainView = true;
  LuckySpinCounter luckySpin;
  RoutineHandle pendingBomb;
  Tween alreadyFoundBadge;
};

}  // namespace brisvane
