/*
 * Carries the level under which an idea is sent, and where the form was opened.
 */
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct NewIdeaDialogContext : DialogContext {
  NewIdeaDialogContext(int levelId, std::string from) : DialogContext(std::move(from)), LevelId(levelId) {}
  int LevelId;
};

}  // namespace brisvane
