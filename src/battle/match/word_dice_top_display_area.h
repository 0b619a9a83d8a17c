#pragma once

#include "battle/board/word_dice_board.h"
#include "battle/match/word_dice_user_area.h"
#include "frame/prelude.h"

namespace brisvane {

// Runs a match: its clock, its seats and its robots.
class WordDiceTopDisplayArea : public Component {
 public:
  static constexpr float maxtime = 60;

  void Bind(Handle<WordDiceBoard> board);
  void Reset();
  void InitPlayerInfo(const std::vector<MatchPlayerInfo>& matchInfos, int fullScore);
  // Start and stop the clock and the robots.
  void OpenServer();
  void CloseServer();
  bool HasEnded() const { return hasEnded; }

 private:
  void Created() override { battlePerformer = Find<WordDiceUserArea>("Seats"); }
  void FixedUpdate() override;

  void ShowTime();
  void UserOperation(const WordDiceAnswerInfo& answerInfo);
  void ReceiveRobotMessage();
  void Credit(WordDiceBattlePlayerInfo& player, const WordDiceAnswerInfo& answerInfo);
  void EndMatch();

  Handle<WordDiceUserArea> battlePerformer;
  Handle<WordDiceBoard> wordDiceBoard;
  // By seat during the match, by rank after it.
  std::vector<WordDiceBattlePlayerInfo> playerInfos;
  bool isOpening = false;
  bool hasEnded = false;
  float overTime = maxtime;
};

}  // namespace brisvane
