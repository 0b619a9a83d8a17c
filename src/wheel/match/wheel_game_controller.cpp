/*
 * Sets the match scene up, passes wheel events to the turn logic, and takes the match down again.
 * Created finds the panels, seats and buttons. Initialize fills them from the scene context and
 * the level, starts listening, and gives the board a callback that plays the intro and opens the
 * first turn. From then on Update resumes a suspended clock and watches the network. GameFinish
 * leads to the result dialog, and its exit to OnExitGame. `instance` is set from Initialize to
 * Dispose, and the robot reaches the match through it.
 */
#include "wheel/match/wheel_game_controller.h"

#include "commerce/rules/analytics.h"
#include "frame/animations/animator_manager.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/engine_util.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_toasts.h"
#include "wheel/dialogs/match_dialogs.h"
#include "wheel/dialogs/solved_transition_ope_dialog.h"
#include "wheel/rules/wheel_events.h"
#include "wheel/rules/wheel_manager.h"

namespace brisvane::Wheel {

namespace {

constexpr float kNetworkInterval = 2;
constexpr float kPrizeScale = 5;
constexpr float kPrizeTime = 1;
constexpr float kSeatsTime = 1.5f;
constexpr float kPopTime = 0.3f;

}  // namespace

void WheelGameController::Created() {
  SceneBaseController::Created();
  canvasRect = Find("Flights");
  gamePanel = Find<GamePanel>("Board");
  keyboardPanel = Find<KeyboardPanel>("Keyboard");
  vowelPanel = Find<VowelPanel>("Vowels");
  playPanels = {vowelPanel, keyboardPanel};
  hintPanel = Find<HintPanel>("HintCover");
  robotPanel = Find<RobotPanel>("RobotTurn");
  countDown = Find<GameCountDownController>("CountDown");
  Player = Find<PlayerController>("PlayerSeat");
  AIList = {Find<AIController>("RobotSeat")};
  spinBtn = Find<Button>("SpinButton");
  hintBtn = Find("HintButton");

  BindMove("SpinButton", &WheelGameController::OnSpinClick);
  BindMove("VowelButton", &WheelGameController::OnClickVowel);
  BindMove("Vowels/CancelButton", &WheelGameController::OnClickVowelCancel);
  BindMove("SolveButton", &WheelGameController::OnClickSolve);
  BindMove("PassButton", &WheelGameController::OnClickPass);
  BindMove("HintButton", &WheelGameController::HintEnter);
  Find<Button>("PauseButton")->clicked.Add(this, &WheelGameController::OnPauseClick);
  Find<Button>("ShopButton")->clicked.Add(this, &WheelGameController::OnCoinsClick);
}

// Wraps a move so that a tap is dropped, without a sound, while the match isn't listening. The
// pause and shop buttons are bound apart, because they ask just for a running match.
void WheelGameController::BindMove(std::string_view button, void (WheelGameController::*move)()) {
  Find<Button>(button)->clicked.Add(this, [this, move] {
    if (!Listening()) return;
    SoundHelper::Button();
    (this->*move)();
  });
}

void WheelGameController::Initialize(const SceneContextRef& request) {
  SceneBaseControllerOf::Initialize(request);
  instance = this;
  fromScene = sceneContext->fromScene;
  Player->Setup(sceneContext->user);
  AIList.front()->Setup(sceneContext->robot1);
  AIList.front()->aiConfigInfo = WheelManager::Instance->GetLevelAiConfig();
  // Each letter starts as available; the robot draws its candidates from the entries that are
  // still true.
  for (const char letter : WheelManager::Alphabet) LetterStatusDic[letter] = true;
  wheelLevelInfo = WheelManager::Instance->GetWheelLevelInfo();
  hintBtn->Find<Text>("Price")->SetNumber(WheelManager::Instance->HintPrice);
  Listen();
  FirebaseAnalyticsUtil::recordUserBehavior("wheel_game_start");
  // The intro waits for the board, and the guard covers the case that the scene goes before the
  // board is ready.
  gamePanel->SetLevelInfo(wheelLevelInfo, Guard([this] { PlayIntro(); }));
  SoundHelper::PlaySound("wheel_enter");
  SoundHelper::CrossToSceneMusic("wheel_match_bgm");
}

// The clock stops while the wheel turns, and StartGuess sets a new one when the result arrives. A
// vowel closes the turn as soon as it is chosen. Each handler added here needs its Remove in
// Dispose.
void WheelGameController::Listen() {
  WheelEvents::SpinResult.Add(this, [this](SpinItem wedge) { StartGuess(wedge.count); });
  WheelEvents::StartSpin.Add(this, &WheelGameController::StopGameCountDown);
  WheelEvents::GameFinish.Add(this, &WheelGameController::OnGameFinish);
  WheelEvents::ClickNormalLetter.Add(this, [this](char, int) { ShowTopButtons(false); });
  WheelEvents::ClickVowelLetter.Add(this, [this](char) {
    CloseTurn();
    ShowTopButtons(false);
  });
}

void WheelGameController::Dispose() {
  WheelEvents::SpinResult.Remove(this);
  WheelEvents::StartSpin.Remove(this);
  // May come a second time, as OnGameFinish has already removed it after a finished match.
  WheelEvents::GameFinish.Remove(this);
  WheelEvents::ClickNormalLetter.Remove(this);
  WheelEvents::ClickVowelLetter.Remove(this);
  // The scene lives on under the cover, and nothing may happen in it.
  isGameOver = true;
  // Keeps a count that is still running from reaching OnTimeOut after the match has gone.
  StopGameCountDown();
  instance = nullptr;
  SceneBaseControllerOf::Dispose();
}

// The prize shrinks into place for 1 second, and then the first turn opens. The seats are inserted
// at 1.5 seconds, so they pop up half a second into that turn.
void WheelGameController::PlayIntro() {
  const Handle<Node> rewardRect = Find("Prize");
  rewardRect->SetScale(kPrizeScale);
  const Tween intro =
      Sequence()
          .Append(ScaleTo(rewardRect, 1, kPrizeTime).With(AnimatorManager::Instance->wheelRewardCurve))
          .Join(FadeTo(rewardRect, 1, kPopTime))
          .Call([this] {
            NextRound(false, true);
            StartThinkCountDown();
            // Comes last, because starting a count plays a growth of its own, which this replaces
            // with one from zero.
            countDown->GrowIn(kPopTime);
          });
  for (const NodeRef& seat : {NodeRef(Player), NodeRef(AIList.front())}) {
    intro.Insert(kSeatsTime, ScaleTo(seat, 1, kPopTime).With(Ease::OutBack))
        .Insert(kSeatsTime, FadeTo(seat, 1, kPopTime));
  }
  intro.Play(this);
}

void WheelGameController::Update() {
  SceneBaseController::Update();
  // Once disposed, the scene may still be updated, but it must neither resume the clock nor report
  // the network.
  if (instance != this) return;
  // SuspendCountDown needs no matching call: the clock goes on in the first frame without a
  // dialog.
  if (isSuspended && !DialogManager::IsDialogShowing()) ResumeCountDown();
  WatchNetwork();
}

void WheelGameController::WatchNetwork() {
  timeNetwork += Clock::Delta();
  if (timeNetwork < kNetworkInterval) return;
  timeNetwork = 0;
  // hasNetwork is set below when the check fails. While it is set, the watch stops here, so one
  // outage doesn't pile up dialogs.
  if (hasNetwork || EngineUtil::CheckNetwork()) return;
  hasNetwork = true;
  NetworkErrorOpeDialog::ShowDialog(true);
  Clock::SetTimeScale(0);
}

void WheelGameController::OnEscape() {
  // Escape is ignored during the robots' turn, unless the match is over or a dialog is there to
  // take it.
  if (operationMode != OperationMode::Pass || isGameOver || DialogManager::IsDialogShowing())
    SceneBaseController::OnEscape();
}

void WheelGameController::OnPauseClick() {
  if (Running()) WheelPauseOpeDialog::ShowDialog(Guard([this] { OnExitGame(); }));
}

void WheelGameController::OnCoinsClick() {
  if (!Running()) return;
  SuspendCountDown();
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("wheel"));
}

void WheelGameController::OnGameFinish(bool isWin) {
  // Removed first, so that a second event can't record the result twice.
  WheelEvents::GameFinish.Remove(this);
  SoundHelper::PlaySound(isWin ? "wheel_win" : "wheel_robot_win");
  WheelManager::Instance->SaveRecordWin(isWin);
  WheelManager::Instance->LevelFinish(isWin);
  // Moves the real board into the dialog's container instead of copying it, so the scene is left
  // without one from then on.
  const auto handOverBoard = [this](Node& container) {
    gamePanel->GetNode().SetParent(container);
    hintBtn->SetActive(false);
    return gamePanel;
  };
  const PlayerController& robot = *AIList.front();
  SolvedTransitionOpeDialog::ShowDialog(
      isWin, wheelLevelInfo.Text, isWin ? Player->StarCount() : robot.StarCount(), Player->userInfo,
      robot.userInfo, handOverBoard, nullptr, Guard([this] { OnExitGame(); }));
  FirebaseAnalyticsUtil::recordUserBehavior(isWin ? "wheel_finish_win" : "wheel_finish_lose");
}

// Returns to where the match was opened from. The name is searched for a part, and the first hit
// counts; a scene that matches neither leads home, where the event's info is asked for once the
// scene call runs its callback.
void WheelGameController::OnExitGame() {
  if (StringUtil::Contains(fromScene, "Synopsis")) return SceneNavigator::GoGame(TransitionType::Blind);
  if (StringUtil::Contains(fromScene, "SideStory")) return SceneNavigator::GoSideStory(TransitionType::Blind);
  SceneNavigator::GoHome("wheel",
                         [] { OpeReg::EventDispatcher.DispatchEvent(OpeEventName::SHOW_WHEEL_INFO); });
}

REGISTER_COMPONENT(WheelGameController);

}  // namespace brisvane::Wheel
