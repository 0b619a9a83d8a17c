#pragma once

#include "frame/dialogs/dialog_context.h"
#include "home/rules/collectable.h"

namespace brisvane {

struct UpgradeDialogContext : DialogContext {
  UpgradeDialogContext(int levelOrder, const ICollectable& unlockObject, Action callback)
      : LevelOrder(levelOrder), unlockObject(&unlockObject), callback(std::move(callback)) {}

  int LevelOrder;
  const ICollectable* unlockObject;
  // Runs once after the offer, whether or not it was taken.
  Action callback;
};

struct UpgradeSucceedDialogContext : DialogContext {
  explicit UpgradeSucceedDialogContext(Action callback) : callback(std::move(callback)) {}

  Action callback;
};

}  // namespace brisvane
