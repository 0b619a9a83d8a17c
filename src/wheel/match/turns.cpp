/*
 * Moves the match from turn to turn between the player and the robots, and runs the clock.
 * NextRound closes the old turn, then either opens the player's or hands over to AIStartWork,
 * which takes the robots in order and afterwards gives the turn back. Guessing, vowels and solving
 * show a panel in place of the operation buttons. When time runs out, OnTimeOut shuts the controls
 * at once, while the pass itself waits for a tip and a banner. Steps that run after a wait check
 * isGameOver again, since the match can end meanwhile.
 */
#include "frame/audio/sound_helper.h"
#include "frame/time/timer.h"
#include "home/notices/tip_controller.h"
#include "wheel/match/star_animation.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr float kButtonTime = 0.3f;
constexpr float kLongestTip = 5;

// Ends tweens still under way, so that a quick hide after a show doesn't leave two of them
// fighting. Taps are switched at once, without waiting for the fade, so a vanishing button can't
// be pressed.
void Present(Node& group, bool show) {
  KillTweens(group);
  group.SetIgnoresTaps(!show);
  ScaleTo(group, show ? 1 : 0, kButtonTime).Play(group);
  FadeTo(group, show ? 1 : 0, kButtonTime).Play(group);
}

}  // namespace

// ---- Whose turn it is.

void WheelGameController::NextRound(bool showAI, bool hideOperation) {
  if (isGameOver) return;
  CloseTurn();
  gamePanel->NextRound();
  StopGameCountDown();
  ClosePlayPanels();
  if (!showAI) return StartPlayerTurn();
  if (hideOperation) HideOperationButtons(true);
  operationMode = OperationMode::Pass;
  AIStartWork(true);
  SoundHelper::PlaySound("wheel_next_round");
  ShowTopButtons(false);
}

// Called with true it starts at the first robot, and with false it moves on to the next. With a
// single robot, the first call with false already runs past the end and returns the turn to the
// player.
void WheelGameController::AIStartWork(bool isInit) {
  ai_index = isInit ? 0 : ai_index + 1;
  if (isInit) robotPanel->Show();
  Player->Highlight(false);
  for (const auto& robot : AIList) robot->Highlight(false);
  if (ai_index < AIList.size()) return GetCurrentAI().Thinking();

  SoundHelper::PlaySound("wheel_next_round");
  robotPanel->Disable();
  spinBtn->SetInteractable(true);
  StartPlayerTurn();
}

void WheelGameController::StartPlayerTurn() {
  operationMode = OperationMode::Normal;
  isTurnOpen = true;
  ++roundIndex;
  // A solution that was given up must not pay its stars to a later win.
  keyboardPanel->UpdateSolveScore(0);
  StartThinkCountDown();
  ShowOperationButtons();
  Player->Highlight(true);
  ShowTopButtons(true);
}

// Lets the player go on in the same turn: it reopens the turn without raising roundIndex, and
// gives a fresh guess clock.
void WheelGameController::KeepTurn() {
  isTurnOpen = true;
  DisablePlayPanel();
  StartGuessCountDown();
}

// Shows the tiles and pays their stars to the seat; `then` hangs on the landing of the last tile's
// stars. With no tiles it would never run, so a caller needs at least one.
void WheelGameController::RevealFor(Handle<PlayerController> seat, const Tiles& tiles, Action then) {
  const Action afterLast = [this, then] {
    if (!isGameOver) then();
  };
  for (int i = 0; const auto& tile : tiles) {
    const Action pay = Guard([this, seat, tile, landed = tile == tiles.back() ? afterLast : nullptr] {
      StarAnimation::Show(
          canvasRect, tile->Score, tile->GetNode().WorldPosition(), seat->StarPosition(),
          [seat](int stars) { seat->AddStarCount(stars); }, landed);
    });
    tile->ShowAnswer(true, i++, pay, false);
  }
}

void WheelGameController::Finish(PlayerController& winner, int stars, Vec2 starsFrom) {
  // The first call wins, and a later one changes nothing.
  if (std::exchange(isGameOver, true)) return;
  StopGameCountDown();
  StarAnimation::ShowSolveFinish(
      canvasRect, stars, starsFrom, winner.StarPosition(),
      [&winner](int share) { winner.AddStarCount(share); },
      [isWin = Player == &winner] { WheelEvents::GameFinish.Emit(isWin); });
}

// ---- The count-down.

void WheelGameController::StartCountDown(int seconds) {
  isSuspended = false;
  countDown->StartCountDown(seconds, [this] { OnTimeOut(); });
}

void WheelGameController::ResumeCountDown() {
  isSuspended = false;
  // The saved time is rounded, so 0.3 seconds left is kept as 0; the player still gets at least
  // one second back.
  countDown->ResumeCountDown(std::max(pauseTime, 1), [this] { OnTimeOut(); });
}

void WheelGameController::StopGameCountDown() {
  isSuspended = false;
  pauseTime = countDown->StopCountDown();
}

void WheelGameController::SuspendCountDown() {
  // A clock that wasn't running must not be marked as suspended, or Update would start it once the
  // dialog closes, even in a robot's turn.
  if (!countDown->IsCounting()) return;
  StopGameCountDown();
  // Set after the stop, which clears it.
  isSuspended = true;
}

void WheelGameController::OnTimeOut() {
  CloseTurn();
  ClosePlayPanels();
  HideOperationButtons(true);
  ShowTopButtons(false);
  gamePanel->Cancel();
  // The tip's callback and the timer share this one action, so that the turn passes once,
  // whichever of them comes first.
  const auto pass = std::make_shared<Action>(Guard([this] { PassAfterTimeOut(); }));
  const Action passOnce = [pass] { RunOnce(*pass); };
  TipController::instance->ShowTip("Out of time!", passOnce);
  // Another tip, from the shop, would take this one's place and drop its callback.
  Timer::Schedule(kLongestTip, passOnce, this);
}

void WheelGameController::PassAfterTimeOut() {
  if (isGameOver) return;
  keyboardPanel->ShowPassBanner();
  // The operation buttons need no hiding here, since OnTimeOut has already hidden them.
  keyboardPanel->HidePassBanner([this] { NextRound(true, false); }, KeyboardPanel::bannerStay);
}

// ---- The player's moves.

void WheelGameController::StartGuess(int star) {
  operationMode = OperationMode::Guess;
  StartGuessCountDown();
  gamePanel->SetMode(InputMode::Normal);
  // Filled in before the panel is shown, so that it opens with this spin's stars.
  keyboardPanel->panelContext = {.star = star};
  ChangePanel(*keyboardPanel);
  // AIStartWork switches the button on again when the turn comes back to the player.
  spinBtn->SetInteractable(false);
}

// Leaves the mode and the clock alone, so opening and cancelling the vowels gains no time.
void WheelGameController::OnClickVowel() {
  gamePanel->SetMode(InputMode::Normal);
  ChangePanel(*vowelPanel);
}

void WheelGameController::OnClickVowelCancel() { DisablePlayPanel(); }

void WheelGameController::OnClickSolve() {
  operationMode = OperationMode::Solve;
  gamePanel->SetMode(InputMode::Solve);
  keyboardPanel->panelContext = {.isSolve = true};
  ChangePanel(*keyboardPanel);
  StartSolveCountDown();
}

// ---- Panels and buttons.

void WheelGameController::ChangePanel(PlayPanel& panel) {
  if (displayPanel) displayPanel->Disable();
  displayPanel = panel;
  panel.Show();
  // The hint button stays, so a hint can also be bought while a panel is open.
  HideOperationButtons(false);
}

void WheelGameController::ClosePlayPanels() {
  // Disables the panels whether they are open or not, and leaves displayPanel as it was, so
  // Disable must bear being called twice.
  for (const auto& panel : playPanels) panel->Disable();
}

void WheelGameController::DisablePlayPanel() {
  ClosePlayPanels();
  ShowOperationButtons();
}

void WheelGameController::ShowOperationButtons() {
  for (Node* group : Find("Operations")->Children()) Present(*group, true);
  Present(*hintBtn, true);
}

void WheelGameController::HideOperationButtons(bool includeHint) {
  for (Node* group : Find("Operations")->Children()) Present(*group, false);
  if (includeHint) Present(*hintBtn, false);
}

void WheelGameController::ShowTopButtons(bool show) { Find("TopButtons")->SetActive(show); }

}  // namespace brisvane::Wheel
