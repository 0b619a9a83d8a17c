#pragma once

#include "battle/rules/battle_players.h"
#include "frame/prelude.h"

namespace brisvane {

// A row of the result. Only the player's coins are real; the robots' are for show.
class ResultRankItem : public Component {
 public:
  static constexpr int GetSettlementCoins() { return 50; }

  void SetData(const BattlePlayerInfo& info, bool isWinner);
  // The score's count-up, not yet played.
  Tween ShowProgress();
  void SetProgress() { ShowScore(PlayerInfo.score); }
  void SendCoinAction(Handle<ResultRankItem> firstItem);
  void DoReceiveAction(int count);
  void DisplaySettlementCoins(int coin, bool isWin);
  void DisplayLoseCoins() { DisplaySettlementCoins(GetSettlementCoins(), false); }
  void Dispose();

 private:
  void ShowScore(int score);
  void ShowTransfer(int coin, bool isWin);
  Tween FadeBadge(float to, float seconds);

  Handle<Text> rewardCoinText;
  Handle<Node> rewardTransform;
  int initCoins = 0;
  BattlePlayerInfo PlayerInfo;
  Tween sendCoinSeq;
  Tween receiveCoinSeq;
  int receivedCount = 0;
};

}  // namespace brisvane
