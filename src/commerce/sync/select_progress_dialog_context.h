#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

// The cloud's side of the choice, and what to do for either answer.
struct SelectProgressDialogContext : DialogContext {
  SelectProgressDialogContext(int level, int coins, int bombs, Action keepCloud, Action keepLocal)
      : currentLevel(level),
        diamonds(coins),
        bombCount(bombs),
        cloudCallback(std::move(keepCloud)),
        localCallback(std::move(keepLocal)) {}

  int currentLevel;
  int diamonds;
  int bombCount;
  Action cloudCallback;
  Action localCallback;
};

}  // namespace brisvane
