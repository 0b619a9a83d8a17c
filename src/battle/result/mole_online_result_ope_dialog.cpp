/*
 * Plays the end of a match as a chain: ShowRanking counts up the scores, TransferCoins lets the
 * losers pay the winner, the task bar steps on if the match counted, and ShowButtons then lets the
 * player go. SetContext starts the chain and reports the rank and counts the match at once, so
 * neither waits for the animation. Rows and players share the rank as index, with the winner at 0.
 */
#include "battle/result/mole_online_result_ope_dialog.h"

#include "battle/matchmaking/mole_online_match_ope_dialog.h"
#include "battle/rules/operation_event_task.h"
#include "commerce/rules/analytics.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

namespace {

constexpr const char* kTemplate = "MoleOnlineResultDialog";
constexpr float kOpeningPause = 0.8f;
constexpr float kPausePerRank = 0.2f;
constexpr float kBannerTime = 0.3f;
constexpr float kFireworksAt = 3;
constexpr float kPauseAfterPayment = 0.5f;
constexpr float kButtonTime = 0.6f;

}  // namespace

REGISTER_COMPONENT(MoleOnlineResultOpeDialog);

void MoleOnlineResultOpeDialog::ShowDialog(MoleOnlineResultOpeDialogContext context) {
  // A second result is dropped, along with its context, while one is showing.
  if (!OpeDialogController::IsDialogShowing(kTemplate))
    OpeDialogController::ShowDialog(kTemplate, std::move(context));
}

void MoleOnlineResultOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  for (ResultRankItem* row : GetNode().AllBelow<ResultRankItem>()) rankItems.emplace_back(row);
  taskProgressView = Find<TaskProgressView>("TaskBar");
  // At scale 0 the button stays out of sight until ShowButtons grows it.
  OnClick("RestartButton", &MoleOnlineResultOpeDialog::OnRestartClicked)->GetNode().SetScale(0);
  ShowRanking();
  ReportRank();
  CountMatch();
  Find<Text>("RestartButton/Label")->SetText(isDone ? "DONE" : "PLAY");
}

void MoleOnlineResultOpeDialog::CountMatch() {
  if (selfContext->PlayMode != PlayMode::WordDice) return taskProgressView->SetActive(false);
  // The order matters: the bar and isDone both use the progress from before EventFinish counts
  // this match. With a target of 5 and a progress of 4, a win gives 4 + 1 and completes the task.
  OperationEventTask& task = OperationEventTask::Instance();
  taskProgressView->SetData(task.currentActivityDetail, task.currentProgress);
  const bool isWin = selfContext->battlePlayers.at(0).MatchPlayerInfo.isUser;
  // A lost match that completes a task of matches played still offers another.
  isDone = isWin && task.currentActivityDetail &&
           task.currentProgress + 1 >= task.currentActivityDetail->TaskTarget();
  isCounted = task.EventFinish(isWin);
}

void MoleOnlineResultOpeDialog::ShowRanking() {
  // Rows count up one after another from the winner down; with four rows the pauses after them are
  // 0, 0.2, 0.4 and 0.6 s. The confetti is set for 3 s from the start of the sequence, not tied to
  // the banner, so it can come while scores are still counting.
  const Tween sequence = Sequence().Interval(kOpeningPause);
  for (size_t rank = 0; rank < rankItems.size(); ++rank) {
    rankItems[rank]->SetData(selfContext->battlePlayers.at(rank), rank == 0);
    sequence.Append(rankItems[rank]->ShowProgress()).Interval(static_cast<float>(rank) * kPausePerRank);
  }
  const auto celebrate = [this] {
    Find<Particles>("Confetti")->Play();
    Find("WinnerLight")->SetActive(true);
  };
  sequence.Append(FadeTo(Find("Winner"), 1, kBannerTime))
      .Join(ScaleTo(Find("Winner"), 1, kBannerTime))
      .InsertCall(kFireworksAt, celebrate)
      .OnComplete([this] { TransferCoins(); })
      .Play(this);
}

void MoleOnlineResultOpeDialog::ReportRank() const {
  // Only the player's own result goes out, as rank, MatchedCount and score, with rank counted from
  // 0: a winner with 7 and 120 sends "0_7_120".
  for (size_t rank = 0; rank < selfContext->battlePlayers.size(); ++rank) {
    const BattlePlayerInfo& player = selfContext->battlePlayers[rank];
    if (player.MatchPlayerInfo.isUser)
      Report("result_show", fmt::format("{}_{}_{}", rank, player.MatchedCount, player.score));
  }
}

// The last pays first, and the others a second apart.
void MoleOnlineResultOpeDialog::TransferCoins() {
  const Tween transfers = Sequence();
  // With four rows, rank 3 pays at 1 s, rank 2 at 2 s and rank 1 at 3 s; rank 0 receives.
  for (size_t rank = 1; rank < rankItems.size(); ++rank) {
    transfers
        .InsertCall(static_cast<float>(rankItems.size() - rank),
                    [this, rank] { rankItems[rank]->SendCoinAction(rankItems[0]); })
        .Interval(kPauseAfterPayment);
  }
  const auto finish = [this] {
    if (!isCounted) return ShowButtons();
    taskProgressView->ProgressAdd(selfContext->PlayMode, Guard([this] { ShowButtons(); }));
  };
  transfers.OnComplete(finish).Play(this);
}

void MoleOnlineResultOpeDialog::ShowButtons() {
  // The back button gets its handler only here, after the payments and the task's step.
  OnClick("BackButton", &MoleOnlineResultOpeDialog::OnBackClicked)->SetInteractable(true);
  ScaleTo(Find("RestartButton"), 1, kButtonTime).With(Ease::OutBack).Play(this);
}

void MoleOnlineResultOpeDialog::OnRestartClicked() {
  if (!CheckCoinsToBattle("wheel_finish")) return;
  if (isDone) {
    OnBackClicked();
  } else {
    // The match behind this dialog is over, so leaving the new search has to go home, hence the
    // true.
    MoleOnlineMatchOpeDialog::ShowDialog(true, selfContext->PlayMode);
    Close();
  }
  Report("result_again");
}

void MoleOnlineResultOpeDialog::OnBackClicked() {
  GoHomeFromBattle(selfContext->PlayMode);
  Close();
  Report("result_home");
}

void MoleOnlineResultOpeDialog::Report(std::string_view event, const std::string& additional) const {
  FirebaseAnalyticsUtil::recordUserBehavior(ModeEventName(selfContext->PlayMode, event), additional);
}

void MoleOnlineResultOpeDialog::Dispose() {
  // Stops the coin sequences that the rows hold.
  for (const auto& row : rankItems) row->Dispose();
  OpeDialogBaseOf::Dispose();
}

}  // namespace brisvane
