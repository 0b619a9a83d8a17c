#pragma once

#include "frame/dialogs/dialog_context.h"

namespace brisvane {

struct LevelClearDialogContext : DialogContext {
  LevelClearDialogContext(int levelOrder, bool isLastLevel, Breadcrumb from)
      : DialogContext(std::move(from)), LevelOrder(levelOrder), IsLastLevel(isLastLevel) {}

  // The level that was won.
  int LevelOrder;
  bool IsLastLevel;
};

}  // namespace brisvane
