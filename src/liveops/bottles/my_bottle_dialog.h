// The list of every message that the player has found, newest first.
#pragma once

#include "frame/prelude.h"
#include "liveops/bottles/bottle_dialog.h"
#include "liveops/rules/drift_bottle_message.h"
#include "liveops/toolkit/list_leader.h"

namespace brisvane {

class MyBottleOpeDialog final : public StillBottleDialog {
 public:
  static void ShowDialog();
};

class MyBottleCell final : public ListCell<DriftBottleMessage> {
 public:
  // Showing a message reads it, so its "new" mark shows once.
  void SetData(const DriftBottleMessage& message) override;
};

class MyBottleContainer final : public ListCellContainer<MyBottleCell> {};

class MyBottleListLeader final : public ListLeader<MyBottleContainer, MyBottleCell, DriftBottleMessage> {
  void GetModels() override;
  float CellHeight() const override;
  float CellWidth() const override { return 0; }
  int CellColumnCount() const override { return 1; }
};

}  // namespace brisvane
