/*
 * Reads opponents from the server's answer, paces the robots through a match and ranks the seats
 * by score. A robot's turn goes through TakeWord, which asks Seek whether the think time has
 * passed and then claims a word on the shared board; the points are added separately, by AddScore.
 * SetAbility belongs before the first TakeWord, because it does not reset the step, and steps
 * taken without a capacity are used up for nothing.
 */
#include "battle/rules/battle_players.h"

#include "frame/helpers/collection_helper.h"

namespace brisvane {

namespace {

constexpr int kLongLosingStreak = 5;
constexpr int kLowestBrake = 6;
constexpr int kHighestBrake = 8;

}  // namespace

std::string ModeEventName(PlayMode mode, std::string_view event) {
  return fmt::format("{}_{}", mode == PlayMode::WordDice ? "WordDice" : "Mole", event);
}

std::optional<MatchPlayerInfo> MatchPlayerInfo::Parse(const Json& json) {
  if (!json.IsObject()) return std::nullopt;
  return MatchPlayerInfo{false, json["name"].AsString(), json["profileUrl"].AsString()};
}

std::vector<MatchPlayerInfo> MatchPlayerInfo::ParseOpponents(std::string_view answer) {
  std::vector<MatchPlayerInfo> opponents;
  const Json json = Json::Parse(answer).value_or(Json());
  for (const Json& entry : json["data"]["lists"].Items()) {
    if (auto opponent = Parse(entry)) opponents.push_back(std::move(*opponent));
  }
  return opponents;
}

WordDiceBattlePlayerInfo::WordDiceBattlePlayerInfo(int order, brisvane::MatchPlayerInfo profile,
                                                   int fullScore)
    : fullScore(fullScore) {
  Order = order;
  MatchPlayerInfo = std::move(profile);
}

void WordDiceBattlePlayerInfo::AddScore(int points) {
  ++MatchedCount;
  // With a full score of 10, 5 points on top of 8 give 10, not 13. The match is counted even when
  // the cap swallows its points.
  score = std::min(score + points, fullScore);
}

void WordDiceBattlePlayerInfo::SetAbility(WordDiceRobotCapacity capacity) {
  robotCapacity = std::move(capacity);
  RefreshOperation(Clock::RealTime());
}

bool WordDiceBattlePlayerInfo::Seek(double timeStamp) {
  if (score >= fullScore || timeStamp - lastOperationTimeStamp < operationInterval) return false;
  ++stepIndex;
  // The step has already moved on, so this sets the wait before the next one. Past the end of the
  // think times the last interval stays in force.
  RefreshOperation(timeStamp);
  return true;
}

void WordDiceBattlePlayerInfo::RefreshOperation(double timeStamp) {
  lastOperationTimeStamp = timeStamp;
  if (stepIndex < std::ssize(robotCapacity.thinkTime)) operationInterval = robotCapacity.thinkTime[stepIndex];
}

const WordDiceAnswerInfo* WordDiceBattlePlayerInfo::TakeWord(DiceBoard& board, double timeStamp,
                                                             int continuousLoseCount) {
  // The limit is drawn again on each call, so near it the robot is held back only some of the
  // time. This comes before Seek so that a refused turn does not use up a step.
  if (continuousLoseCount >= kLongLosingStreak &&
      score >= Random::Shared().Range(kLowestBrake, kHighestBrake + 1))
    return nullptr;
  if (!Seek(timeStamp)) return nullptr;
  // Seek has just advanced the index, so the step now due is the one before it.
  const size_t step = stepIndex - 1;
  if (step >= robotCapacity.thinkTime.size() || step >= robotCapacity.wordLength.size()) return nullptr;
  return board.GetRobotoWordByLength(robotCapacity.wordLength[step]);
}

void RankPlayers(std::vector<WordDiceBattlePlayerInfo>& players) {
  const auto score = [](const BattlePlayerInfo& player) { return player.score; };
  CollectionHelper::mOrderByDescending(players, score);
  if (players.size() < 2 || players[0].score != players[1].score) return;
  if (players[0].Order == 0) {
    // The tie-break bypasses AddScore, so the winner may end one point above the full score.
    ++players[0].score;
  } else {
    ++players[1].score;
    // At 10 to 10 with the player second, the player goes to 11 and this sort puts them first.
    CollectionHelper::mOrderByDescending(players, score);
  }
}

}  // namespace brisvane
