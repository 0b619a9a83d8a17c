#pragma once

#include "frame/events/app_event.h"
#include "frame/prelude.h"
#include "story/hud/game_hud.h"
#include "story/row/word_previewer.h"
#include "story/rules/answer_info.h"
#include "story/rules/guess_rules.h"
#include "story/rules/help_rules.h"
#include "story/rules/level_vo.h"
#include "story/tiles/operating_zone.h"

namespace brisvane {

// What the three boards share: typing, the course of a judged guess, hints, bombs and their payment.
// docs/boards.md tells how they differ.
class BoardView : public Component {
 public:
  virtual void Dispose();

  // Null until a level is entered.
  const LevelVO* CurrentLevelVo() const { return currentLevelVo; }
  const LevelProgressRef& ProgressInfo() const { return progressInfo; }
  // Whether a tap on a tile would type its letter.
  bool TakesLetters() const { return !freeze && !isHandlingInput && !isWon && !IsRowFull(); }
  // From a correct guess until the next level is entered.
  bool IsWon() const { return isWon; }

  Handle<WordPreviewer> wordPreviewer;
  Handle<OperatingZone> operatingZone;
  Handle<GameHUD> hud;

 protected:
  struct Traits {
    Story story;
    // Whose counters take the mistakes and helps.
    Story countsAs;
    // The category of the "undo" event.
    const char* undoCategory;
    bool judgesFullRow = true;
    bool freezesForHints = true;
  };

  explicit BoardView(Traits boardTraits) : traits(boardTraits) {}
  void Created() override;
  // Readies the three views and starts listening.
  void SetUp();
  // Whether a stored state belongs to another answer than the level's.
  static bool IsStale(const LevelProgressInfo& state, const LevelVO& level);
  void ShowLevel(const LevelVO& level, LevelProgressRef state, bool animateTiles);
  virtual void SaveProgress() const = 0;

  // The board comes down from above the screen, and goes back there.
  void PlaceOutOfView();
  void SlideIn(Action onReady);
  void SlideOut(bool fadesBackground, Action onGone);

  // ---- Typing and judging.
  virtual void OnTileTyped(LetterInfo& /*tile*/) {}
  virtual void OnShuffleClicked() { operatingZone->Shuffle(); }
  void HandleUserAnswer();
  virtual Judgement CheckUserAnswer(const std::string& guess) = 0;
  // As the outcome starts to show.
  virtual void OnJudged(const UserAnswerState& answerState) = 0;
  // As the row empties after a wrong word.
  virtual void OnWrongAnswerShown(const UserAnswerState& /*answerState*/) {}
  virtual void OnCorrectAnswerFlash() {}
  virtual void OnGameWin() = 0;
  void RecordOutcome(WordState outcome) const;
  static void ShowIllegalWordClue();
  void TryTriggerBlowUpGuide(const UserAnswerState& answerState) const;

  // ---- Helps.
  virtual void OnBombClicked();
  // Pays for the next bomb and lets it off.
  void OnBombClick();
  virtual void ReportHint(HelpPayment payment);
  virtual void ReportBomb(HelpPayment payment);
  virtual void OnFreeHintClicked();
  virtual void OnFreeHintRewarded();
  // An event of this board's page.
  void Report(const std::string& action, const std::string& label) const;

  Handle<Node> background;
  // The story's order, the day's level or the side story's number.
  int currentLevelOrder = 0;
  // From a correct guess until the next level, and before the first.
  bool isWon = true;
  bool freeze = false;
  bool isFreeCoinRewarded = false;

 private:
  bool IsRowFull() const;
  bool AcceptLetter();
  void OnLetterClicked(const AppEventOf<LetterRef>& event);
  void OnLetterDragged(const AppEventOf<LetterRef, int>& event);
  void OnSwapLetters(const AppEventOf<LetterRef, LetterRef>& event);
  void OnSwapPreviewCells(const AppEventOf<int, int>& event);
  void OnLetterBackSpace(const AppEventOf<int>& event);
  bool TakeBackFrom(int slot);
  void BlowUp(std::string_view letters, bool isClickBomb);
  void JudgeIfFull();
  void HandleCorrectAnswerWord(const UserAnswerState& answerState);
  void HandleWrongAnswerWord(const Judgement& judgement);
  void HandleIllegalWord();
  void ReopenInput();

  void ListenForHelps();
  void OnHintClicked() { OnHintClick(false); }
  void OnHintClick(bool isBomb);
  void OnUseHintFree();
  void DisplayHint(bool isBomb);
  void AfterHintDisplay();
  void Charge(HelpPayment payment);
  void ReportUse(const std::string& help) const;
  void OnFreeHintLoaded() { hud->ShowFreeCoinsButton(); }
  void OnFreeHintClosed();

  const Traits traits;
  Handle<Node> content;
  const LevelVO* currentLevelVo = nullptr;
  LevelProgressRef progressInfo;
  AnswerInfo inputAnswer;
  // From a full row or a submitted guess until its outcome has been shown.
  bool isHandlingInput = false;
  Tween slide;
};

}  // namespace brisvane
