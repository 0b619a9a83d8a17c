/*
 * Drives a match by fixed steps: each one takes time off the clock, redraws it and lets the robots
 * look for words, while the player's words arrive through the board's wordClaimed event. Both
 * paths meet in Credit, which adds the score and shows the word. The calls go in the order Bind,
 * Reset, InitPlayerInfo, OpenServer. EndMatch closes play, ranks the seats and hands them on to
 * the result.
 */
#include "battle/match/word_dice_top_display_area.h"

namespace brisvane {

namespace {
constexpr float progressMaxSize = 890;
}  // namespace

REGISTER_COMPONENT(WordDiceTopDisplayArea);

void WordDiceTopDisplayArea::Bind(Handle<WordDiceBoard> board) {
  wordDiceBoard = board;
  board->wordClaimed.Add(this, &WordDiceTopDisplayArea::UserOperation);
}

void WordDiceTopDisplayArea::Reset() {
  playerInfos.clear();
  overTime = maxtime;
  isOpening = hasEnded = false;
  ShowTime();
  battlePerformer->Reset();
}

void WordDiceTopDisplayArea::InitPlayerInfo(const std::vector<MatchPlayerInfo>& matchInfos, int fullScore) {
  const std::vector<WordDiceRobotCapacity> robots = WordDiceManager::Instance().GenerateRobotCapacity();
  // Seat 0 is the player and gets no ability; seat 1 takes the first robot's, seat 2 the second's.
  // Players beyond kBattleSeats are left out.
  for (int seat = 0; seat < std::ssize(matchInfos) && seat < kBattleSeats; ++seat) {
    playerInfos.emplace_back(seat, matchInfos[seat], fullScore);
    if (seat > 0) playerInfos.back().SetAbility(robots[seat - 1]);
  }
  battlePerformer->Setup(playerInfos);
}

void WordDiceTopDisplayArea::OpenServer() {
  isOpening = true;
  for (WordDiceBattlePlayerInfo& player : playerInfos) player.SetStartTime();
}

void WordDiceTopDisplayArea::CloseServer() {
  isOpening = false;
  wordDiceBoard->EndTurn();
}

void WordDiceTopDisplayArea::FixedUpdate() {
  if (!isOpening) return;
  // Tested before time is taken off, so the step that passes zero still draws the clock, and the
  // next one ends the match.
  if (overTime < 0) return EndMatch();
  overTime -= Clock::kFixedStep;
  ShowTime();
  ReceiveRobotMessage();
}

void WordDiceTopDisplayArea::ShowTime() {
  Find<Text>("RemainTime")->SetNumber(static_cast<int>(overTime));
  // At 30 s of 60 the bar is 445 wide. The time ends a little below zero, so it is held at 0 here.
  Find("ProgressMask")->SetWidth(std::max(overTime, 0.f) / maxtime * progressMaxSize);
}

void WordDiceTopDisplayArea::UserOperation(const WordDiceAnswerInfo& answerInfo) {
  if (isOpening && overTime >= 0) Credit(playerInfos.front(), answerInfo);
}

void WordDiceTopDisplayArea::ReceiveRobotMessage() {
  const int losses = WordDiceManager::Instance().continuousLoseCount;
  for (WordDiceBattlePlayerInfo& robot : std::span(playerInfos).subspan(1)) {
    if (const auto* word = robot.TakeWord(wordDiceBoard->dice, Clock::RealTime(), losses))
      Credit(robot, *word);
  }
}

void WordDiceTopDisplayArea::Credit(WordDiceBattlePlayerInfo& player, const WordDiceAnswerInfo& answerInfo) {
  player.AddScore(answerInfo.score);
  battlePerformer->RobotAction(player, answerInfo.word);
}

void WordDiceTopDisplayArea::EndMatch() {
  CloseServer();
  hasEnded = true;
  // The winner stands in front only after the ranking, so the test for a win has to follow it.
  RankPlayers(playerInfos);
  WordDiceManager::Instance().LevelFinish(playerInfos.front().Order == 0);
  battlePerformer->ShowOnlineResult(playerInfos, true);
}

}  // namespace brisvane
