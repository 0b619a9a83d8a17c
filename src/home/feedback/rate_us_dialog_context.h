#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct RateUsDialogContext : DialogContext {
  explicit RateUsDialogContext(std::string key) : Key(std::move(key)) {}

  // The preference that is cleared once the player has gone to rate the game.
  std::string Key;
};

}  // namespace brisvane
