#include "wheel/mission/wheel_mission_progress.h"

#include "battle/task/constellation_reward_ope_dialog.h"
#include "commerce/rules/analytics.h"
#include "home/notices/tip_controller.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane::Wheel {

namespace {

constexpr float kGrowTime = 0.75f;
// More would only blur the bar.
constexpr int kMostTicks = 30;

}  // namespace

void WheelMissionNode::Setup(int number, WheelMissionRef shown) {
  stage = number;
  mission = std::move(shown);
  const bool isReached = mission->stage() >= stage;
  const bool isClaimed = isReached && mission->IsClaimStageReward(stage);
  isCanClaim = isReached && !isClaimed;
  Find("Box")->SetActive(!isClaimed);
  Find("Mark")->SetActive(isClaimed);
}

void WheelMissionNode::ShowRewardAnim(Action onComplete) {
  const Handle<Node> boxImg = Find("Box");
  Sequence()
      .Interval(0.3f)
      .Append(ScaleTo(boxImg, 1.5f, 0.5f))
      .Append(ScaleTo(boxImg, 1, 0.3f).With(Ease::OutBounce))
      .Call([this] { Find<Particles>("Burst")->Play(); })
      .Interval(0.5f)
      .OnComplete(std::move(onComplete))
      .Play(this);
}

void WheelMissionNode::OnClickEvent() {
  if (!isCanClaim) TipController::instance->ShowTip(mission->ToUnReachString(stage));
}

void WheelMissionProgress::Init(WheelMissionRef shown, bool isFake) {
  mission = std::move(shown);
  SetActive(mission->HasStages());
  if (!mission->HasStages()) return;
  const int count = mission->progress - (isFake ? mission->lastAppend : 0);
  ShowCount(count);
  Find<Image>("Fill")->SetFillAmount(ShareOf(count));

  const Handle<Node> bar = Find("Bar");
  const float maxSize = bar->Size().x;
  for (int tick = 1; tick < std::min(mission->targetCount(), kMostTicks); ++tick)
    Instantiate("Wheel/MissionTick", bar)->SetX(maxSize * ShareOf(tick));
  for (const int target : mission->missionStage) {
    const auto node = collectNodes.emplace_back(Instantiate<WheelMissionNode>("Wheel/MissionNode", bar));
    node->Setup(static_cast<int>(collectNodes.size()), mission);
    node->GetNode().SetX(maxSize * ShareOf(target));
  }
}

void WheelMissionProgress::ShowCount(int count) {
  Find<Text>("Goal")->SetText(fmt::format("Wins: {}/{}", count, mission->targetCount()));
}

void WheelMissionProgress::Refresh(std::function<void(bool)> onComplete,
                                   std::function<void(int)> onClaimCallback) {
  if (!mission->HasStages()) return onComplete(false);
  FillTo(Find<Image>("Fill"), ShareOf(mission->progress), kGrowTime)
      .OnComplete([this, onComplete, onClaimCallback] {
        ShowCount(mission->progress);
        const int stage = mission->StageAtProgress();
        onComplete(stage > 0);
        if (stage == 0 || stage != mission->rewardDue) return;
        collectNodes[stage - 1]->ShowRewardAnim(
            Guard([this, stage, onClaimCallback] { ClaimReward(stage, onClaimCallback); }));
      })
      .Play(this);
}

void WheelMissionProgress::TakeDueReward() {
  const int stage = std::exchange(mission->rewardDue, 0);
  if (stage == 0) return;
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("wheel_target_finish_{}", stage));
  owedCoins = mission->rewardCoins[stage - 1];
}

void WheelMissionProgress::ClaimReward(int stage, std::function<void(int)> onClaimCallback) {
  TakeDueReward();
  const int stars = mission->rewardStars[stage - 1];
  const Action claim = Guard([this, stars, onClaimCallback] {
    OpeReg::GameApi->AddStars(stars);
    if (owedCoins > 0) onClaimCallback(std::exchange(owedCoins, 0));
  });
  ConstellationRewardOpeDialog::ShowDialog(
      owedCoins, stars, claim, Guard([this, stage] { collectNodes[stage - 1]->Setup(stage, mission); }));
}

void WheelMissionProgress::Settle() {
  TakeDueReward();
  if (owedCoins > 0) OpeReg::GameApi->PayOwedCoins(std::exchange(owedCoins, 0), false);
}

REGISTER_COMPONENT(WheelMissionNode);
REGISTER_COMPONENT(WheelMissionProgress);

}  // namespace brisvane::Wheel
