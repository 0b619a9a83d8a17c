#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/slot_event_entry.h"

namespace brisvane::Wheel {

// The event's button on the home screen and beside a board: Wheel/Entry. A new event starts its mission.
class WheelEventEntry final : public SlotEventEntry {
 public:
  WheelEventEntry() : SlotEventEntry(ActivitySubType::Wheel, "WheelInfoDialog") {}
  void EnterEvent() override;

 private:
  void StartRunIfNew() override;
  bool IsTaskOpen() const override;
  void OnShow() override;
  void OnTap() override;
  void Tapped() override;
};

}  // namespace brisvane::Wheel
