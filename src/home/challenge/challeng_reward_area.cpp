#include "home/challenge/owed_coins.h"
#include "home/rules/reward_data.h"

namespace brisvane {
namespace {

constexpr int kStreakRewards[RewardData::kStreakDays] = {60, 70, 80, 100, 140, 180, 300};
constexpr const char* overImageSprite = "Art/ui/card_amber";
constexpr const char* processingImageSprite = "Art/ui/card";

// The seven-day strip. Showing it counts today towards the streak, and pays for that.
class ChallengRewardArea final : public Component {
  void Created() override { Init(); }

  void Init() {
    std::vector<Handle<Image>> rewardImages;
    while (const Handle<Node> card = GetNode().TryFind(fmt::format("Day{}", rewardImages.size() + 1)))
      rewardImages.emplace_back(card->Get<Image>());
    if (rewardImages.empty()) return Log::Error("每日奖励按钮为空");
    if (rewardImages.size() != RewardData::kStreakDays) return Log::Error("每日奖励按钮数不匹配");

    if (const int streak = rewardData.ReadData()) GetNode().Get<OwedCoins>()->Owe(kStreakRewards[streak - 1]);
    for (int i = 0; i < RewardData::kStreakDays; ++i) {
      const bool isReached = i < rewardData.progress;
      rewardImages[i]->SetPicture(isReached ? overImageSprite : processingImageSprite);
      rewardImages[i]->Find("Done")->SetActive(isReached);
      rewardImages[i]->Find<Text>("Amount")->SetText(std::to_string(kStreakRewards[i]));
    }
    const Handle<Text> sevenDayText = rewardImages.back()->Find<Text>("Amount");
    if (rewardData.progress != RewardData::kStreakDays) sevenDayText->SetText("???");
  }

  RewardData rewardData;
};

REGISTER_COMPONENT(ChallengRewardArea);

}  // namespace
}  // namespace brisvane
