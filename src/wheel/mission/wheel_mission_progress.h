#pragma once

#include "frame/prelude.h"
#include "wheel/rules/wheel_mission.h"

namespace brisvane::Wheel {

// One stage on the mission's bar: a chest, and a tick once it is claimed. A stage that is due
// shows its chest until its reward has been handed out.
class WheelMissionNode final : public Component {
 public:
  void Setup(int number, WheelMissionRef shown, bool isDue = false);
  void ShowRewardAnim(Action onComplete);

 private:
  void Created() override { Find<Button>("")->clicked.Add(this, &WheelMissionNode::OnClickEvent); }
  void OnClickEvent();

  WheelMissionRef mission;
  int stage = 0;
  bool isCanClaim = false;
};

// The mission's bar. It is hidden for a mission without stages.
class WheelMissionProgress final : public Component {
 public:
  // With `isFake` it shows the progress before the last match.
  void Init(WheelMissionRef shown, bool isFake);
  // Grows to the progress, and hands out the stage that this reaches: the claim is given the
  // stage's debt (see Debts) to pay.
  void Refresh(std::function<void(bool isReward)> onComplete,
               std::function<void(std::string debt)> onClaimCallback);
  // For a screen that goes early: pays at once what the player has reached and not yet had.
  void Settle();

 private:
  float ShareOf(int count) const { return static_cast<float>(count) / mission->targetCount(); }
  void ShowCount(int count);
  // Once for each stage: it is handed out, or paid as the screen goes.
  void LetGoOfStage();
  void ClaimReward(int stage, std::function<void(std::string debt)> onClaimCallback);

  WheelMissionRef mission;
  std::vector<Handle<WheelMissionNode>> collectNodes;
  // The stage whose reward the last match reached and this bar holds, or 0.
  int dueStage = 0;
  int heldStage = 0;
};

}  // namespace brisvane::Wheel
