#pragma once

#include "frame/prelude.h"
#include "liveops/rules/ad_content.h"

namespace brisvane {

// One promoted app. Its install button turns into the reward once the app is installed.
class TransFlowAdItem : public Component {
 public:
  static constexpr int coinCount = 200;

  void SetContent(AdContent offer, Action rewardAction);
  void OnInstallEventReceived(const std::string& pkg);

 private:
  void Created() override;
  void ShowRewardMode(bool isReward);
  void ShowCachedPicture();
  void OnInstallClicked();
  void OnClaimClicked();

  AdContent mAdContent;
  Action mRewardAction;
  bool isClaimed = false;
  // A damaged picture is fetched once more, not over and over.
  bool isPictureFetchedAgain = false;
};

}  // namespace brisvane
