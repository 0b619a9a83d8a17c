#include "frame/widgets/streak_cards.h"
#include "home/notices/held_reward.h"
#include "home/rules/reward_data.h"

namespace brisvane {
namespace {

// The streak's coins fly a moment after the strip shows.
constexpr float kPayDelay = 0.5f;
constexpr int kStreakRewards[RewardData::kStreakDays] = {60, 70, 80, 100, 140, 180, 300};

// The seven-day strip. Showing it counts today towards the streak, and pays for that.
class ChallengRewardArea final : public Component {
  void Created() override { Init(); }

  void Init() {
    if (!GetNode().TryFind("Day1")) return Log::Error("每日奖励按钮为空");
    // Before the day is counted: a strip that cannot show the week neither counts nor pays it.
    if (CountStreakCards(GetNode()) != RewardData::kStreakDays) return Log::Error("每日奖励按钮数不匹配");
    const int streak = rewardData.ReadData();
    ShowStreakCards(GetNode(), kStreakRewards, rewardData.progress);
    if (!streak) return;
    HeldReward& reward = *GetNode().Get<HeldReward>();
    // The dialog that shows the strip saves the count and its debt with the day's prize.
    reward.OweUnsaved(kStreakRewards[streak - 1]);
    reward.PayLater(kPayDelay);
  }

  RewardData rewardData;
};

REGISTER_COMPONENT(ChallengRewardArea);

}  // namespace
}  // namespace brisvane
