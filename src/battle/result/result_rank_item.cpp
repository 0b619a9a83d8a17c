/*
 * Shows one row of the result and moves coins between rows. SetData comes first, as it picks the
 * badge and notes the coins that later totals are reckoned from. ShowProgress counts up the score;
 * SendCoinAction then runs on a loser's row and calls DoReceiveAction on the winner's. Those two
 * change the real balance straight away, and only for the player, while their sequences merely
 * show the count.
 */
#include "battle/result/result_rank_item.h"

#include "frame/animations/money_fly_animation.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {

namespace {

constexpr int kFewestRobotCoins = 100;
constexpr int kMostRobotCoins = 9999;
constexpr float kTimePerPoint = 0.1f;
constexpr float kLongestScoreTime = 0.6f;
constexpr int kFlyingCoins = 10;
constexpr float kBadgeTime = 0.5f;
constexpr float kWinnerBadgeTime = 0.3f;
constexpr float kBadgeLinger = 0.3f;
constexpr float kBadgeHideTime = 0.4f;
constexpr float kCountTime = 0.5f;
constexpr float kShakeStrength = 0.3f;
constexpr float kReceiptDelay = 0.3f;

}  // namespace

REGISTER_COMPONENT(ResultRankItem);

void ResultRankItem::SetData(const BattlePlayerInfo& info, bool isWinner) {
  PlayerInfo = info;
  const MatchPlayerInfo& profile = info.MatchPlayerInfo;
  rewardTransform = Find(isWinner ? "Gain" : "Loss");
  rewardCoinText = rewardTransform->Find<Text>("Amount");
  rewardCoinText->SetText("");
  const Handle<WebRawImage> head = Find<WebRawImage>("Head");
  if (profile.isUser) head->SetPicture("Battle/Art/head_player");
  if (!profile.headUrl.empty()) head->SetWebSprite(profile.headUrl);
  Find<Text>("Name")->SetText(profile.playerName);
  // The player's row starts from the real balance, a robot's from a random one between 100 and
  // 9999; the + 1 is there because Range leaves out its upper end.
  initCoins = profile.isUser ? OpeReg::GameApi->Coins()
                             : Random::Cosmetic().Range(kFewestRobotCoins, kMostRobotCoins + 1);
  Find<Text>("Coins")->SetNumber(initCoins);
  GetNode().Get<Image>()->SetPicture(profile.isUser ? "Art/ui/card_amber" : "Art/ui/card");
  Find("KingHat")->SetActive(isWinner);
  ShowScore(0);
}

void ResultRankItem::ShowScore(int score) { Find<Text>("Score")->SetText(fmt::format("SCORE: {}", score)); }

Tween ResultRankItem::ShowProgress() {
  // A score of 4 counts up in 0.4 s; from 6 upwards it takes 0.6 s.
  const float seconds = std::min(static_cast<float>(PlayerInfo.score) * kTimePerPoint, kLongestScoreTime);
  return CountTo(0, PlayerInfo.score, seconds, Guard([this](int shown) { ShowScore(shown); }));
}

// The total is worked out from initCoins each time, so the calls of one count do not add up: with
// 500 coins, a loss shown as 10 and then 30 gives 490 and then 470.
void ResultRankItem::ShowTransfer(int coin, bool isWin) {
  rewardCoinText->SetText(fmt::format("{}{}", isWin ? '+' : '-', coin));
  Find<Text>("Coins")->SetNumber(isWin ? initCoins + coin : initCoins - coin);
}

Tween ResultRankItem::FadeBadge(float to, float seconds) {
  return Sequence().Append(ScaleTo(rewardTransform, to, seconds)).Join(FadeTo(rewardTransform, to, seconds));
}

// Shows the amount on the badge and leaves the coin total as it is.
void ResultRankItem::DisplaySettlementCoins(int coin, bool isWin) {
  rewardCoinText->SetText(fmt::format("{}{}", isWin ? '+' : '-', coin));
  FadeBadge(1, kBadgeTime).Play(this);
}

void ResultRankItem::SendCoinAction(Handle<ResultRankItem> firstItem) {
  int amount = GetSettlementCoins();
  if (PlayerInfo.MatchPlayerInfo.isUser) {
    // The player cannot pay more than they hold: with 80 due and 50 left, 50 goes out, and the
    // winner is sent the same 50.
    amount = std::min(amount, OpeReg::GameApi->Coins());
    OpeReg::GameApi->AddCoins(-amount);
  }
  const Handle<Node> flyCoinContainer = Find("FlyCoins");
  MoneyFlyAnimation::Show(flyCoinContainer, kFlyingCoins, flyCoinContainer->WorldPosition(),
                          firstItem->Find("FlyCoins")->WorldPosition(), nullptr, Guard([this] {
                            Sequence().Interval(kBadgeLinger).Append(FadeBadge(0, kBadgeHideTime)).Play(this);
                          }));
  sendCoinSeq.Kill();
  // The badge does not come up empty.
  ShowTransfer(0, false);
  sendCoinSeq = FadeBadge(1, kBadgeTime)
                    .Append(CountTo(0, amount, kCountTime, [this](int paid) { ShowTransfer(paid, false); }))
                    .Join(ShakeScale(rewardTransform, kShakeStrength, kCountTime))
                    .InsertCall(kReceiptDelay, [firstItem, amount] { firstItem->DoReceiveAction(amount); })
                    .Play(this);
}

void ResultRankItem::DoReceiveAction(int count) {
  receiveCoinSeq.Kill();
  // Each payment carries on from the last: 50 and then 80 count from 0 to 50 and from 50 to 130.
  // The tween must be built before receivedCount grows, or it would start from the new total.
  receiveCoinSeq = FadeBadge(1, kWinnerBadgeTime)
                       .Join(CountTo(receivedCount, receivedCount + count, kCountTime,
                                     [this](int received) { ShowTransfer(received, true); }))
                       .Play(this);
  receivedCount += count;
  if (PlayerInfo.MatchPlayerInfo.isUser) OpeReg::GameApi->AddCoins(count);
}

void ResultRankItem::Dispose() {
  sendCoinSeq.Kill();
  receiveCoinSeq.Kill();
}

}  // namespace brisvane
