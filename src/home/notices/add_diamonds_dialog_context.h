#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct AddDiamondsDialogContext : DialogContext {
  // For `showDiamondCount`: three flying coins for each one paid.
  static constexpr int kThreePerCoin = -1;

  AddDiamondsDialogContext(std::string debt, Vec2 initPos, int showDiamondCount, Action callback)
      : Debt(std::move(debt)),
        InitPos(initPos),
        CallBack(std::move(callback)),
        ShowDiamondCount(showDiamondCount) {}

  // What the coins pay (see Debts).
  std::string Debt;
  // Where the coins burst from, in world units.
  Vec2 InitPos;
  // Runs as soon as the coins are made, unless there is nothing to pay.
  Action CallBack;
  int ShowDiamondCount;
};

}  // namespace brisvane
