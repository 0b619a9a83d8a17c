#pragma once

#include "battle/rules/dice_board.h"
#include "battle/rules/word_dice_manager.h"
#include "frame/prelude.h"

namespace brisvane {

inline constexpr int kBattleSeats = 4;

enum class PlayMode { Mole, WordDice };

// "WordDice_click", for "click".
std::string ModeEventName(PlayMode mode, std::string_view event);

struct MatchPlayerInfo {
  // An entry of the server's list of users; nothing when it is no object.
  static std::optional<MatchPlayerInfo> Parse(const Json& json);
  // The opponents in the server's answer, those that read.
  static std::vector<MatchPlayerInfo> ParseOpponents(std::string_view answer);

  bool isUser = false;
  std::string playerName;
  std::string headUrl;
  // 0 while the picture is awaited, 1 once it shows, -1 when it failed.
  int isReadyState = 0;
};

struct BattlePlayerInfo {
  brisvane::MatchPlayerInfo MatchPlayerInfo;
  int MatchedCount = 0;
  // The seat; the player's is 0.
  int Order = 0;
  int targetCount = 0;
  int chance = 0;
  int totalChance = 0;
  int score = 0;
};

// A seat during the match. Times are seconds of real time.
struct WordDiceBattlePlayerInfo : BattlePlayerInfo {
  WordDiceBattlePlayerInfo(int order, brisvane::MatchPlayerInfo profile, int fullScore);

  void AddScore(int points);
  void SetAbility(WordDiceRobotCapacity capacity);
  void SetStartTime() { lastOperationTimeStamp = Clock::RealTime(); }
  // Advances the robot's step if one is due.
  bool Seek(double timeStamp);
  void RefreshOperation(double timeStamp);
  // The word that the robot claims now, if any. A player on a long losing streak holds it back.
  const WordDiceAnswerInfo* TakeWord(DiceBoard& board, double timeStamp, int continuousLoseCount);

  float operationInterval = 0;
  double lastOperationTimeStamp = 0;
  WordDiceRobotCapacity robotCapacity;
  int stepIndex = 0;
  int fullScore;
};

// Puts the winner first. A tie for the top is broken by one point, for the player if they are in it.
void RankPlayers(std::vector<WordDiceBattlePlayerInfo>& players);

}  // namespace brisvane
