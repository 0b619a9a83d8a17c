/*
 * Shows the wins gathered towards the mission's stages and hands out the reward of a stage that
 * the last match reached. Init draws the bar and puts that reward on hold, Refresh grows the bar
 * and leads through the chest's animation to the reward dialog, and Settle pays without either.
 * `dueStage` keeps the chest on show until the dialog closes, while `heldStage` is cleared as soon
 * as the handing out begins.
 */
#include "wheel/mission/wheel_mission_progress.h"

#include "battle/task/constellation_reward_ope_dialog.h"
#include "commerce/rules/analytics.h"
#include "home/notices/held_reward.h"
#include "home/notices/tip_controller.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/debts.h"

namespace brisvane::Wheel {

namespace {

constexpr float kGrowTime = 0.75f;

}  // namespace

void WheelMissionNode::Setup(int number, WheelMissionRef shown, bool isDue) {
  stage = number;
  mission = std::move(shown);
  const bool isReached = mission->stage() >= stage;
  // A due stage counts as unclaimed here, whatever the mission has recorded, which keeps its chest
  // in view.
  const bool isClaimed = isReached && mission->IsClaimStageReward(stage) && !isDue;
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
  // A tap only explains; the reward itself comes through Refresh.
  if (!isCanClaim) TipController::instance->ShowTip(mission->ToUnReachString(stage));
}

void WheelMissionProgress::Init(WheelMissionRef shown, bool isFake) {
  mission = std::move(shown);
  SetActive(mission->HasStages());
  if (!mission->HasStages()) return;
  // With a progress of 3 and a lastAppend of 1 the bar opens at 2, and Refresh then grows it to 3.
  const int count = mission->progress - (isFake ? mission->lastAppend : 0);
  ShowCount(count);
  Find<Image>("Fill")->SetFillAmount(ShareOf(count));

  // Only the end of the match that reached a stage holds its reward.
  dueStage =
      isFake && mission->IsStageRewardOwed(mission->StageAtProgress()) ? mission->StageAtProgress() : 0;
  if (dueStage > 0) HeldReward::Of(*this).Hold(WheelMission::StageDebt(dueStage));
  heldStage = dueStage;

  const Handle<Node> bar = Find("Bar");
  const float maxSize = bar->Size().x;
  // Neither end gets a tick: a target of 5 on a bar 500 wide puts them at 100, 200, 300 and 400.
  for (int tick = 1; tick < mission->targetCount(); ++tick)
    Instantiate("Wheel/MissionTick", bar)->SetX(maxSize * ShareOf(tick));
  for (const int target : mission->missionStage) {
    const auto node = collectNodes.emplace_back(Instantiate<WheelMissionNode>("Wheel/MissionNode", bar));
    // Stages count from 1 in the order of missionStage, hence the `stage - 1` where nodes and
    // reward stars are looked up.
    const int stage = static_cast<int>(collectNodes.size());
    node->Setup(stage, mission, stage == dueStage);
    node->GetNode().SetX(maxSize * ShareOf(target));
  }
}

void WheelMissionProgress::ShowCount(int count) {
  Find<Text>("Goal")->SetText(fmt::format("Wins: {}/{}", count, mission->targetCount()));
}

void WheelMissionProgress::Refresh(std::function<void(bool)> onComplete,
                                   std::function<void(std::string)> onClaimCallback) {
  // The caller is still answered, so that its own flow goes on.
  if (!mission->HasStages()) return onComplete(false);
  FillTo(Find<Image>("Fill"), ShareOf(mission->progress), kGrowTime)
      .OnComplete([this, onComplete, onClaimCallback] {
        ShowCount(mission->progress);
        const int stage = mission->StageAtProgress();
        // Runs before the chest opens, and says true for a stage reached even if no reward is due.
        // `dueStage` is read afterwards, so the bar must outlive this call.
        onComplete(stage > 0);
        if (stage == 0 || stage != dueStage) return;
        collectNodes[stage - 1]->ShowRewardAnim(
            Guard([this, stage, onClaimCallback] { ClaimReward(stage, onClaimCallback); }));
      })
      .Play(this);
}

void WheelMissionProgress::LetGoOfStage() {
  // The exchange clears the stage, so a claim followed by Settle records it once.
  if (const int stage = std::exchange(heldStage, 0))
    FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("wheel_target_finish_{}", stage));
}

void WheelMissionProgress::ClaimReward(int stage, std::function<void(std::string)> onClaimCallback) {
  LetGoOfStage();
  const int stars = mission->rewardStars[stage - 1];
  const Handle<HeldReward> reward = HeldReward::Of(*this);
  const Action claim = Guard([reward, stars, onClaimCallback] {
    OpeReg::GameApi->AddStars(stars);
    // With the held reward gone or its debt empty, there is nothing to pass on.
    if (std::string debt = reward ? reward->Take() : ""; !debt.empty()) onClaimCallback(std::move(debt));
  });
  const Action close = Guard([this, stage] {
    dueStage = 0;
    // Without `isDue` the mission's own record decides again between chest and tick.
    collectNodes[stage - 1]->Setup(stage, mission);
  });
  ConstellationRewardOpeDialog::ShowDialog(Debts::Owed(WheelMission::StageDebt(stage)), stars, claim, close);
}

void WheelMissionProgress::Settle() {
  LetGoOfStage();
  HeldReward::Of(*this).Settle();
}

REGISTER_COMPONENT(WheelMissionNode);
REGISTER_COMPONENT(WheelMissionProgress);

}  // namespace brisvane::Wheel
