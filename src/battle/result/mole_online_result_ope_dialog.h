/*
 * Declares the result dialog and what it is opened with: the players by rank and the mode, which
 * decides whether the event task takes part.
 */
#pragma once

#include "battle/result/result_rank_item.h"
#include "battle/task/task_progress_view.h"
#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

struct MoleOnlineResultOpeDialogContext : OpeDialogContext {
  MoleOnlineResultOpeDialogContext(std::vector<BattlePlayerInfo> players, bool gameOver,
                                   brisvane::PlayMode mode)
      : gameOver(gameOver), battlePlayers(std::move(players)), PlayMode(mode) {}

  bool gameOver;
  // The winner first.
  std::vector<BattlePlayerInfo> battlePlayers;
  // The member hides the type of the same name within the struct, so the type is written with its
  // namespace.
  brisvane::PlayMode PlayMode;
};

// The ranking, the losers' payments to the winner, and the event task's step.
class MoleOnlineResultOpeDialog : public OpeDialogBaseOf<MoleOnlineResultOpeDialogContext> {
 public:
  static void ShowDialog(MoleOnlineResultOpeDialogContext context);

  void SetContext(const OpeDialogContextRef& context) override;
  bool IgnoreEscape() const override { return true; }

 private:
  void Dispose() override;
  void CountMatch();
  void ShowRanking();
  void ReportRank() const;
  void TransferCoins();
  void ShowButtons();
  void OnRestartClicked();
  void OnBackClicked();
  void Report(std::string_view event, const std::string& additional = {}) const;

  std::vector<Handle<ResultRankItem>> rankItems;
  Handle<TaskProgressView> taskProgressView;
  // What EventFinish answered; the task bar steps on only when it is true.
  bool isCounted = false;
  // Set when this win completes the task; the restart button then reads DONE and goes home.
  bool isDone = false;
};

}  // namespace brisvane
