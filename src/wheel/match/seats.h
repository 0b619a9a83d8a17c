#pragma once

#include "frame/prelude.h"
#include "wheel/rules/ai_config_info.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane::Wheel {

// Fills the children "Name" and "Head" with what the user has.
void ShowUser(Node& view, const WheelUserInfo& user);

// A seat: who plays, whose turn it is, and their stars, which decide nothing.
class PlayerController : public Component {
 public:
  void Setup(const WheelUserInfo& user);
  // Without `isForce` the total shows at the next Refresh.
  void AddStarCount(int count, bool isForce = true);
  void Refresh() { Find<Text>("Count")->SetNumber(starCount); }
  void Highlight(bool on) { Find("Light")->SetActive(on); }
  int StarCount() const { return starCount; }
  Vec2 StarPosition() const { return Find("Star")->WorldPosition(); }

  WheelUserInfo userInfo;

 private:
  int starCount = 0;
};

// The robot's seat. A turn is one decision: a letter, or an attempt to solve.
class AIController final : public PlayerController {
 public:
  void Thinking();

  AiConfigInfo aiConfigInfo;

 private:
  void GenerateNextAction();
  void Spin();
  void Solve();
};

}  // namespace brisvane::Wheel
