#pragma once

#include "frame/prelude.h"
#include "story/board/board_view.h"

namespace brisvane {

// The daily challenge's board: Boards/Challenge. A guess of three letters or more is judged when it
// is submitted, and its colours say nothing of positions. EnterLevel carries the day and the level.
class GameViewChallenge final : public BoardView {
 public:
  GameViewChallenge()
      : BoardView({.story = Story::challenge,
                   .countsAs = Story::challenge,
                   .undoCategory = "daily)game_page",
                   .judgesFullRow = false}) {}

  // Enters the current challenge level.
  void Initialize();
  void Dispose() override;

  Handle<Button> SubmitButton;

 private:
  void Created() override;
  void EnterLevel();
  void OnAllReady();
  void OnGotoNextLevel();
  std::string DayAndLevel() const;
  void SaveProgress() const override;

  void OnLettersEnough(const AppEventOf<bool>& event) { SubmitButton->SetInteractable(event.Data); }
  void OnSubmitClicked();
  Judgement CheckUserAnswer(const std::string& guess) override;
  void MarkCorrectLetters(std::string_view correctLetters);
  void OnJudged(const UserAnswerState& answerState) override;
  void OnGameWin() override;
  void ReportHint(HelpPayment payment) override;

  int currentDay = 0;
  LuckySpinCounter luckySpin;
};

}  // namespace brisvane
