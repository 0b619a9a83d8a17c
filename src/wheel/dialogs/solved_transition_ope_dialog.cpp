/*
 * Plays the end of a match: the board first, then the two seats, the pot and the mission.
 * SetContext notes the pot as owed on a win, fills the seats and starts one timed sequence, whose
 * steps call ShowWinner and refresh the mission, which in turn brings up the continue button.
 * ShowSeat has to run before PlayBattleView, because it sets winner and winnerCoins. Leaving goes
 * through OnExitGame, while continuing closes the dialog and lets Dispose open the next match.
 */
#include "wheel/dialogs/solved_transition_ope_dialog.h"

#include "commerce/rules/analytics.h"
#include "frame/audio/sound_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/helpers/engine_util.h"
#include "home/notices/held_reward.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/add_credits_action.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_toasts.h"
#include "wheel/dialogs/close_sound.h"
#include "wheel/match/seats.h"
#include "wheel/matchmaking/wheel_match_ope_dialog.h"

namespace brisvane::Wheel {

namespace {

constexpr float kBeat = 0.5f;
// This and the next three are seconds from the start of the sequence in PlayBattleView. The board
// stays 2.5 s and needs kBeat, 0.5 s, to leave, which gives kWinnerTime, 3 s; change them
// together.
constexpr float kBoardTime = 2.5f;
constexpr float kWinnerTime = 3;
constexpr float kPotTime = 3.5f;
constexpr float kMissionTime = 4.3f;
constexpr float kCountTime = 2.4f;
constexpr float kRewardWait = 2;
constexpr float kBadgeDrop = 300;
constexpr float kBadgeTime = 0.2f;
constexpr float kLightScale = 3.5f;

void RestoreMusic() { SoundHelper::CrossToSceneMusic("BGM_Game"); }

// Puts the node at that height, and gives its way back.
Tween ComeFrom(Node& node, float y, float seconds) {
  // Read before SetY, or the tween would end where it starts.
  const float rest = node.Position().y;
  node.SetY(y);
  return MoveYTo(node, rest, seconds);
}

}  // namespace

void SolvedTransitionOpeDialog::ShowDialog(bool isWin, std::string answer, int starCount,
                                           WheelUserInfo userInfo, WheelUserInfo robotInfo,
                                           std::function<Handle<GamePanel>(Node&)> onInit, Action onClose,
                                           Action onExitGame) {
  SolvedTransitionOpeDialogContext context;
  context.IsWin = isWin;
  context.StarCount = starCount;
  context.Answer = std::move(answer);
  context.UserInfo = std::move(userInfo);
  context.RobotInfo = std::move(robotInfo);
  context.OnInit = std::move(onInit);
  context.OnClose = std::move(onClose);
  context.OnExitGame = std::move(onExitGame);
  OpeDialogController::ShowDialog("SolvedTransitionDialog", std::move(context));
}

void SolvedTransitionOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  const SolvedTransitionOpeDialogContext& result = *selfContext;
  // The match is decided: a game killed before the pot lands gets it on its next start.
  if (result.IsWin) HeldReward::Of(*this).Owe(kPot);
  wheelMission = WheelMissionManager::Instance().Mission;
  missionProgress = Find<WheelMissionProgress>("Mission");
  missionProgress->Init(wheelMission, true);
  Find(result.IsWin ? "WinTitle" : "LoseTitle")->SetActive(true);
  Find<Text>("Answer")->SetText(result.Answer);
  Find<Text>("Pot/Amount")->SetNumber(kPot);
  // Just one of the two calls gets isWinner true, so there is one winner for the sequence to use.
  // The player's coins are read live, the opponent's come with the context.
  ShowSeat(*Find("Left"), result.UserInfo, OpeReg::GameApi->Coins(), result.IsWin);
  ShowSeat(*Find("Right"), result.RobotInfo, result.RobotInfo.coins, !result.IsWin);
  OnClick("ContinueButton", &SolvedTransitionOpeDialog::OnClickContinue);
  OnClick("BackButton", &SolvedTransitionOpeDialog::OnBackClick);
  ShowBoard();
  PlayBattleView();
}

std::optional<Tween> SolvedTransitionOpeDialog::GetShowAnimation() { return FadeTo(Find("Shade"), 1, kBeat); }

void SolvedTransitionOpeDialog::ShowBoard() {
  const Handle<Node> gameBoard = Find("GameBoard");
  // OnInit moves the board under this node, so it has to run before the panel's world position is
  // read for the light.
  const Handle<GamePanel> gamePanel = selfContext->OnInit(*gameBoard);
  gamePanel->guideRect->SetActive(false);
  ScaleTo(gameBoard, 1.02f, kWinnerTime).With(Ease::Linear).Play(this);
  if (!selfContext->IsWin) return gamePanel->ShowRedLight(true, kBoardTime);
  const Handle<Node> lightRect = Find("BoardLight");
  lightRect->SetWorldPosition(gamePanel->GetNode().WorldPosition());
  ScaleTo(lightRect, kLightScale, kBeat).Play(this);
}

void SolvedTransitionOpeDialog::ShowSeat(Node& seat, const WheelUserInfo& user, int coins, bool isWinner) {
  ShowUser(seat, user);
  seat.SetScale(isWinner ? 1 : LoserScale);
  for (const char* part : {"Stars", "Purse", "Rays"}) seat.Find(part)->SetActive(isWinner);
  seat.Find<Text>("Purse/Label")->SetNumber(coins);
  // The loser's seat must not go further, or it would replace winner and winnerCoins.
  if (!isWinner) return;
  seat.Find<Text>("Stars/Count")->SetNumber(selfContext->StarCount);
  winner = seat;
  winnerCoins = coins;
}

void SolvedTransitionOpeDialog::PlayBattleView() {
  const float height = Screen::CanvasSize().y;
  Node& title = *Find("Heading");
  Node& back = *Find("BackButton");
  // ComeFrom moves its node while the sequence is being built, so the heading and the back button
  // are already displaced while the board is on show. A back button resting at y = -60 starts from
  // 60. Inserted times count from the start: the pot runs down from 3.5 s to 5.9 s, and the
  // winner's purse runs up from 4.3 s to 6.7 s.
  Sequence()
      .Interval(kBoardTime)
      .Call([] { SoundHelper::PlaySound("wheel_win_bgm"); })
      .Append(MoveYTo(Find("GameBoard"), height, kBeat))
      .Join(ComeFrom(title, title.Position().y + height / 2, kBeat))
      .Join(ComeFrom(back, -back.Position().y, kBeat))
      .Join(ScaleTo(Find("Battle"), 1, kBeat))
      .Join(ScaleTo(missionProgress, 1, kBeat))
      .InsertCall(kWinnerTime, [this] { ShowWinner(); })
      .Insert(kPotTime,
              CountTo(kPot, 0, kCountTime, [this](int coins) { Find<Text>("Pot/Amount")->SetNumber(coins); }))
      .Insert(kMissionTime,
              CountTo(winnerCoins, winnerCoins + kPot, kCountTime,
                      [this](int coins) { winner->Find<Text>("Purse/Label")->SetNumber(coins); }))
      .InsertCall(kMissionTime,
                  [this] {
                    // The first callback brings up the continue button. The second pays a debt and
                    // captures nothing, so it does not depend on this dialog.
                    missionProgress->Refresh(
                        [this](bool isReward) { RefreshMission(isReward); },
                        [](std::string debt) { OpeReg::GameApi->PayDebt(std::move(debt), true); });
                  })
      .Play(this);
}

void SolvedTransitionOpeDialog::ShowWinner() {
  winner->Find("Glitter")->SetActive(true);
  Node& badge = *winner->Find("Crown");
  badge.SetActive(true);
  ComeFrom(badge, badge.Position().y + kBadgeDrop, kBadgeTime)
      .OnComplete([this] { winner->Find<Particles>("Confetti")->Play(); })
      .Play(this);
  // Takes what SetContext put down with Owe, which it does on a win only.
  std::string pot = HeldReward::Of(*this).Take();
  AddCreditsAction::AddCredits(pot.empty() ? 0 : kPot, winner->Find("Purse/Icon")->WorldPosition(),
                               Find("Pot")->WorldPosition(), {.debt = std::move(pot)})
      ->HideNavBarGroup();
  // Until this point IgnoreEscape swallows the key; from here on it leaves the match.
  canEscape = true;
}

void SolvedTransitionOpeDialog::RefreshMission(bool isReward) {
  const auto continueBtn = Find<Button>("ContinueButton");
  continueBtn->SetInteractable(true);
  // The label follows OnClickContinue, which leaves the match once the mission is complete.
  if (wheelMission->IsComplete()) continueBtn->Find<Text>("Label")->SetText("BACK");
  // With a reward the button waits 2 s before it grows, otherwise 0.5 s.
  ScaleTo(Find("Continue"), 1, kBeat).Delay(isReward ? kRewardWait : kBeat).Play(this);
}

void SolvedTransitionOpeDialog::OnClickContinue() {
  RestoreMusic();
  // A complete mission leaves before coins and network are looked at, since no new match follows.
  // Coins equal to the entry fee are enough. A refusal below leaves the dialog open, so the player
  // can try again.
  if (wheelMission->IsComplete()) return selfContext->OnExitGame();
  if (OpeReg::GameApi->Coins() < kEntryFee)
    return DialogManager::ShowDialog(DialogType::NoEnoughCoinDialog, DialogContext("wheel_finish"));
  if (!EngineUtil::CheckNetwork()) return NetworkErrorOpeDialog::ShowDialog(true);
  // Set before closing, because Dispose reads it to choose what follows.
  isContinue = true;
  CloseWithSound(*this);
}

void SolvedTransitionOpeDialog::OnBackClick() {
  RestoreMusic();
  selfContext->OnExitGame();
}

// Asking has an effect: once canEscape is set, the call itself leaves the match. The answer is
// true in both cases, so escape is never left to the caller.
bool SolvedTransitionOpeDialog::IgnoreEscape() const {
  if (canEscape) selfContext->OnExitGame();
  return true;
}

void SolvedTransitionOpeDialog::Dispose() {
  OpeDialogBaseOf::Dispose();
  // A dialog that goes before ShowWinner has not taken the pot, so the held reward is settled
  // here, and the mission's after it. Both come before the next match opens or OnClose runs.
  HeldReward::Of(*this).Settle();
  missionProgress->Settle();
  // OnClose and the next match exclude each other: a player who continues never triggers OnClose.
  if (!isContinue) return RunOnce(selfContext->OnClose);
  WheelMatchOpeDialog::ShowDialog(true, "Home");
  FirebaseAnalyticsUtil::recordUserBehavior("wheelGame_playAgain");
}

REGISTER_COMPONENT(SolvedTransitionOpeDialog);

}  // namespace brisvane::Wheel
