/*
 * Carries the text that the Clue dialog puts in its message label.
 */
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/prelude.h"

namespace brisvane {

struct ClueDialogContext : DialogContext {
  explicit ClueDialogContext(std::string message) : Message(std::move(message)) {}

  std::string Message;
};

}  // namespace brisvane
