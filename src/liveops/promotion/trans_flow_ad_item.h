#pragma once

#include "frame/prelude.h"
#include "liveops/rules/ad_content.h"
#include "liveops/rules/download_manager.h"

namespace brisvane {

// One promoted app. Its install button turns into the reward once the app is installed.
class TransFlowAdItem : public Component {
 public:
  static constexpr int coinCount = 200;

  // `rewardAction` is given the debt (see Debts) that pays the app's reward.
  void SetContent(AdContent offer, std::function<void(std::string debt)> rewardAction);
  void OnInstallEventReceived(const std::string& pkg);

 private:
  void Created() override;
  void ShowRewardMode(bool isReward);
  void FetchPicture();
  void ShowCachedPicture();
  void OnInstallClicked();
  void OnClaimClicked();

  AdContent mAdContent;
  std::function<void(std::string debt)> mRewardAction;
  bool isClaimed = false;
  SecondFetch secondFetch;
};

}  // namespace brisvane
