#pragma once

#include "frame/base/message_tracking.h"
#include "frame/prelude.h"
#include "story/board/board_view.h"

namespace brisvane {

// The side story's board: Boards/SideStory. It waits out of view until its scene enters a level,
// and posts Win once it has left the screen again.
class SideStoryGameView final : public BoardView {
 public:
  SideStoryGameView()
      : BoardView({.story = Story::uniform,
                   .countsAs = Story::stickman,
                   .undoCategory = "side_story",
                   .freezesForHints = false}) {}

  // Without `synopsis` the tiles grow as they come.
  void Initialize(bool synopsis, const Breadcrumb& tracking);
  // From 1 to 6.
  void EnterLevel(int levelOrder);

 private:
  void SaveProgress() const override;
  Judgement CheckUserAnswer(const std::string& guess) override;
  void OnJudged(const UserAnswerState& answerState) override;
  void OnWrongAnswerShown(const UserAnswerState& answerState) override { TryTriggerBlowUpGuide(answerState); }
  void OnGameWin() override;
  void ReportHint(HelpPayment) override {}
  void ReportBomb(HelpPayment payment) override;
  void OnFreeHintRewarded() override { isFreeCoinRewarded = true; }

  bool isSynopsis = true;
};

}  // namespace brisvane
