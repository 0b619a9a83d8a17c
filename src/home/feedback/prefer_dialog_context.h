#pragma once

#include "frame/dialogs/dialog_context.h"

namespace brisvane {

struct PreferDialogContext : DialogContext {
  PreferDialogContext(int levelOrder, std::string from)
      : DialogContext(std::move(from)), LevelOrder(levelOrder) {}

  // For the side story, the level's id.
  int LevelOrder;
};

}  // namespace brisvane
