#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/slot_event_entry.h"

namespace brisvane {

// The button that leads to the battle while its event runs: Battle/Entry.
class WordDiceEventEntry final : public SlotEventEntry {
 public:
  WordDiceEventEntry();
  void EnterEvent() override;

 private:
  void StartRunIfNew() override;
  bool IsTaskOpen() const override;
  void OnShow() override;
  void Tapped() override;
};

}  // namespace brisvane
