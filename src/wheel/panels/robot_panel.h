#pragma once

#include "frame/prelude.h"
#include "wheel/board/letter_item.h"
#include "wheel/panels/play_panel.h"
#include "wheel/rules/ai_config_info.h"

namespace brisvane::Wheel {

// Stages the robot's move: its thinking, and then its letter or its attempt to solve.
class RobotPanel final : public PlayPanel {
 public:
  void Show() override;

 private:
  void Created() override;
  // A step that is dropped once the match is over.
  Action Step(Action step) const;

  void Thinking();
  void ShowSpinResult(char letter);
  Action UpdateSpinBoard(char letter, const Tiles& tiles);
  void RevealLetter(char letter, const Tiles& tiles);
  void AISolveAction(const AiConfigInfo& aiConfigInfo);
  Action UpdateSolveBoard(const AiConfigInfo& aiConfigInfo);
  void DecideSolve(float correctSolveRate);
  void RevealSolution();
  void Win();
  void PassAfterPause();
  void AIPassAction();
  void HideSpinResult(Action onComplete);
  void SetSolveStars(int stars);

  Handle<Node> thinkingTxt;
  Handle<Node> guessRect;
  Handle<Node> solvedRect;
  int solveStars = 0;
};

}  // namespace brisvane::Wheel
