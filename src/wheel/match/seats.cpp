/*
 * Fills the seats and plays the robot's turn. Thinking lights the seat and sets two timers, one to
 * announce the thinking and one to decide. The decision leaves as a wheel event, to solve, to name
 * a letter or to pass, and nothing here changes the board. Both timers ask first whether a match
 * is running, because it can end while they wait.
 */
#include "wheel/match/seats.h"

#include "frame/time/timer.h"
#include "wheel/match/wheel_game_controller.h"
#include "wheel/rules/wheel_events.h"

namespace brisvane::Wheel {

namespace {

constexpr float kCardDelay = 0.5f;
constexpr float kShortestThought = 2;
constexpr float kLongestThought = 5;

}  // namespace

// An empty name or a missing picture leaves in place what the view already shows.
void ShowUser(Node& view, const WheelUserInfo& user) {
  if (!user.userName.empty()) view.Find<Text>("Name")->SetText(user.userName);
  if (user.headTexture) view.Find<Image>("Head")->SetPicture(user.headTexture);
}

void PlayerController::Setup(const WheelUserInfo& user) {
  userInfo = user;
  ShowUser(GetNode(), user);
}

void PlayerController::AddStarCount(int count, bool isForce) {
  starCount += count;
  if (isForce) Refresh();
}

void AIController::Thinking() {
  Highlight(true);
  Timer::Schedule(
      kCardDelay,
      [] {
        if (WheelGameController::Running()) WheelEvents::AIThinking.Emit();
      },
      this);
  // Even the shortest thought, 2 seconds, outlasts the 0.5 of the card, so the announcement comes
  // before the decision.
  Timer::Schedule(
      Random::Shared().Range(kShortestThought, kLongestThought), [this] { GenerateNextAction(); }, this);
}

void AIController::GenerateNextAction() {
  const auto match = WheelGameController::Running();
  if (!match) return;
  if (aiConfigInfo.WantsToSolve(match->gamePanel->GetEmptyCount(),
                                match->wheelLevelInfo.EffectiveLetterCount)) {
    Solve();
  } else {
    Spin();
  }
}

void AIController::Spin() {
  // Read without a check, because GenerateNextAction has just found a match running; another
  // caller would have to check too.
  const WheelGameController& match = *WheelGameController::instance;
  std::string candidates;
  for (const auto& [letter, available] : match.LetterStatusDic) {
    if (available) candidates += letter;
  }
  const std::optional<char> letter = aiConfigInfo.ChooseLetter(candidates, match.wheelLevelInfo.Text);
  // An empty choice passes the turn, so the letter is read only when there is one.
  letter ? WheelEvents::AISpinResult.Emit(std::nullopt, *letter) : WheelEvents::AIPassAction.Emit();
}

void AIController::Solve() { WheelEvents::AISolveAction.Emit(aiConfigInfo); }

REGISTER_COMPONENT_AS(PlayerController, "WheelPlayerSeat");
REGISTER_COMPONENT_AS(AIController, "WheelRobotSeat");

}  // namespace brisvane::Wheel
