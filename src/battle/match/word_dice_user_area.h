#pragma once

#include "battle/rules/battle_players.h"
#include "frame/prelude.h"

namespace brisvane {

// A seat: who sits there, their score, and the words they have taken.
class WordDiceBattlePlayerItem : public Component {
 public:
  void Reset();
  void Setup(const BattlePlayerInfo& playerInfo);
  void OperationCorrect(int score) { Find<Text>("Score")->SetNumber(score); }
  // Lists the word, and scrolls to it.
  void AddWord(const std::string& word);

 private:
  void Created() override { defaultHead = Find<Image>("Head")->GetPicture(); }

  PictureRef defaultHead;
};

// The row of seats.
class WordDiceUserArea : public Component {
 public:
  void Reset();
  void Setup(const std::vector<WordDiceBattlePlayerInfo>& players);
  // Shows the word that a seat has taken, and its new score.
  void RobotAction(const BattlePlayerInfo& playerInfo, const std::string& word);
  void ShowOnlineResult(const std::vector<WordDiceBattlePlayerInfo>& players, bool isGameOver);

 private:
  void Created() override;

  std::vector<Handle<WordDiceBattlePlayerItem>> battlePlayers;
};

}  // namespace brisvane
