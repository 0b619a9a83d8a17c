/*
 * Shows the seats of a match with their faces, names, scores and words. WordDiceUserArea collects
 * the seats once and finds each by the player's Order, so they must be found in seat order and be
 * no fewer than the players. Reset comes before Setup, because a player with no picture address
 * keeps the head that is already there.
 */
#include "battle/match/word_dice_user_area.h"

#include "battle/result/mole_online_result_ope_dialog.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {

namespace {
constexpr float kScrollTime = 0.2f;
}  // namespace

REGISTER_COMPONENT(WordDiceBattlePlayerItem);
REGISTER_COMPONENT(WordDiceUserArea);

void WordDiceBattlePlayerItem::Reset() {
  Find<Image>("Head")->SetPicture(defaultHead);
  Find<Text>("Name")->SetText("--");
  Find<Text>("Words")->SetText("");
  OperationCorrect(0);
}

void WordDiceBattlePlayerItem::Setup(const BattlePlayerInfo& playerInfo) {
  const MatchPlayerInfo& profile = playerInfo.MatchPlayerInfo;
  if (!profile.headUrl.empty()) Find<WebRawImage>("Head")->SetWebSprite(profile.headUrl);
  Find<Text>("Name")->SetText(profile.playerName);
  OperationCorrect(0);
}

void WordDiceBattlePlayerItem::AddWord(const std::string& word) {
  const Handle<Text> list = Find<Text>("Words");
  list->SetText(list->GetText().empty() ? word : list->GetText() + '\n' + word);
  // Without a fresh layout the height read below could miss the new word.
  list->GetNode().Layout();
  // Counts the breaks, one fewer than the words, so the target is the height of all lines but the
  // last. With three words and a height of 90 the list moves to 60; with one word, to 0.
  const auto line = static_cast<float>(std::ranges::count(list->GetText(), '\n'));
  // An earlier scroll may still be running towards its old target.
  KillTweens(list);
  MoveYTo(list, list->GetNode().Size().y / (line + 1) * line, kScrollTime).Play(this);
}

void WordDiceUserArea::Created() {
  for (auto* seat : GetNode().AllBelow<WordDiceBattlePlayerItem>()) battlePlayers.emplace_back(seat);
}

void WordDiceUserArea::Reset() {
  for (const auto& seat : battlePlayers) seat->Reset();
}

void WordDiceUserArea::Setup(const std::vector<WordDiceBattlePlayerInfo>& players) {
  for (const BattlePlayerInfo& player : players) battlePlayers.at(player.Order)->Setup(player);
}

void WordDiceUserArea::RobotAction(const BattlePlayerInfo& playerInfo, const std::string& word) {
  battlePlayers.at(playerInfo.Order)->OperationCorrect(playerInfo.score);
  battlePlayers.at(playerInfo.Order)->AddWord(word);
}

void WordDiceUserArea::ShowOnlineResult(const std::vector<WordDiceBattlePlayerInfo>& players,
                                        bool isGameOver) {
  MoleOnlineResultOpeDialog::ShowDialog({{players.begin(), players.end()}, isGameOver, PlayMode::WordDice});
}

}  // namespace brisvane
