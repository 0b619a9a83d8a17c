#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"
#include "wheel/board/game_panel.h"
#include "wheel/match/game_count_down_controller.h"
#include "wheel/match/seats.h"
#include "wheel/match/wheel_game_controller_context.h"
#include "wheel/panels/keyboard_panel.h"
#include "wheel/panels/robot_panel.h"

namespace brisvane::Wheel {

// Pass is the robot's turn.
enum class OperationMode { Normal, Hint, Guess, Solve, Pass };

// One match. The scene's life is in wheel_game_controller.cpp, the turns in turns.cpp, the hint in hint.cpp.
class WheelGameController final : public OpeIpadAdaptedControllerBaseOf<WheelGameControllerContext> {
 public:
  static constexpr int thinkTime = 30;
  static constexpr int guessTime = 30;
  static constexpr int solveTime = 60;

  // Until the scene is left.
  static inline Handle<WheelGameController> instance;
  // The match while it is undecided, and while it also takes the player's moves.
  static Handle<WheelGameController> Running() {
    return instance && !instance->isGameOver ? instance : nullptr;
  }
  static Handle<WheelGameController> Listening() {
    return Running() && instance->isTurnOpen ? instance : nullptr;
  }

  void Initialize(const SceneContextRef& request) override;
  void Dispose() override;
  void OnEscape() override;
  void GoBack() override { OnPauseClick(); }

  // With `showAI` the robots' turn starts, else the player's.
  void NextRound(bool showAI, bool hideOperation);
  // Starts with the first robot, or goes on to the next.
  void AIStartWork(bool isInit);
  AIController& GetCurrentAI() const { return *AIList.at(ai_index); }
  // The player has moved: further taps do nothing.
  void CloseTurn() { isTurnOpen = false; }
  void KeepTurn();
  // Turns the tiles one by one and pays their stars to the seat. `then` runs if the match is still on.
  void RevealFor(Handle<PlayerController> seat, const Tiles& tiles, Action then);
  // Decides the match, which ends when the winner's last stars have landed.
  void Finish(PlayerController& winner, int stars, Vec2 starsFrom);

  void StartThinkCountDown() { StartCountDown(thinkTime); }
  void StartGuessCountDown() { StartCountDown(guessTime); }
  void StartSolveCountDown() { StartCountDown(solveTime); }
  void StopGameCountDown();
  void ClosePlayPanels();
  void DisablePlayPanel();
  void CheckAnswer() { gamePanel->CheckAnswer(); }
  void SolveComplete(bool show) { keyboardPanel->SolveComplete(show); }

  Handle<GamePanel> gamePanel;
  Handle<KeyboardPanel> keyboardPanel;
  Handle<PlayerController> Player;
  // True while the letter is unused.
  std::map<char, bool> LetterStatusDic;
  WheelLevelInfo wheelLevelInfo;
  OperationMode operationMode = OperationMode::Normal;
  int roundIndex = 0;
  bool isGameOver = false;

 private:
  void Created() override;
  void Update() override;
  void BindMove(std::string_view button, void (WheelGameController::*move)());
  void Listen();
  void PlayIntro();
  void WatchNetwork();
  void OnPauseClick();
  void OnCoinsClick();
  void OnGameFinish(bool isWin);
  void OnExitGame();

  void StartPlayerTurn();
  void StartCountDown(int seconds);
  // Until the core dialogs have closed.
  void SuspendCountDown();
  void ResumeCountDown();
  void OnTimeOut();
  void PassAfterTimeOut();
  void OnSpinClick() { StartGuess(0); }
  void StartGuess(int star);
  void OnClickVowel();
  void OnClickVowelCancel();
  void OnClickSolve();
  void OnClickPass() { NextRound(true, true); }
  void ChangePanel(PlayPanel& panel);
  void ShowOperationButtons();
  void HideOperationButtons(bool includeHint);
  void ShowTopButtons(bool show);

  void HintEnter();
  void FlyHintStar(Handle<LetterItem> tile);
  void HintExit(char selectedLetter);

  Handle<Node> canvasRect;
  Handle<VowelPanel> vowelPanel;
  Handle<HintPanel> hintPanel;
  Handle<RobotPanel> robotPanel;
  Handle<PlayPanel> displayPanel;
  // Closed together whenever the turn changes.
  std::vector<Handle<PlayPanel>> playPanels;
  Handle<GameCountDownController> countDown;
  Handle<Button> spinBtn;
  Handle<Node> hintBtn;
  std::vector<Handle<AIController>> AIList;
  std::string fromScene;
  size_t ai_index = 0;
  OperationMode tempOperationMode = OperationMode::Normal;
  int pauseTime = 0;
  bool isSuspended = false;
  bool isTurnOpen = false;
  // The network-error dialog has been shown in this match.
  bool hasNetwork = false;
  float timeNetwork = 0;
};

}  // namespace brisvane::Wheel
