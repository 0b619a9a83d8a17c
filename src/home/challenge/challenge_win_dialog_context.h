#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct ChallengeWinDialogContext : DialogContext {
  explicit ChallengeWinDialogContext(int level) : CurrentLevel(level) {}

  // The level just won, from 1 to 3.
  int CurrentLevel;
};

}  // namespace brisvane
