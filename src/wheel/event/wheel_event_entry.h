#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane::Wheel {

// The event's button on the home screen and beside a board: Wheel/Entry.
class WheelEventEntry final : public Component {
 public:
  // Shows it while a wheel event runs and its mission is open, and starts a new event's mission.
  void Init(Action showAction = nullptr);
  void OnButtonClicked();
  void EnterEvent();

 private:
  void Created() override { Find<Button>("")->clicked.Add(this, &WheelEventEntry::OnButtonClicked); }
  void FixedUpdate() override { ShowRemainTime(); }
  void ShowRemainTime();

  ActivityRef eventDetail;
};

}  // namespace brisvane::Wheel
