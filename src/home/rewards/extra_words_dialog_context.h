#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct ExtraWordialogContext : DialogContext {
  explicit ExtraWordialogContext(bool isCross) : isCrossChallenge(isCross) {}

  // Lists the crossword's bonus words instead of the story level's.
  bool isCrossChallenge;
};

}  // namespace brisvane
