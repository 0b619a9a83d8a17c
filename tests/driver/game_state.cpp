/*
 * Collects puzzle readers that register themselves during static construction and asks them in
 * turn for the board, and joins the names of two dialog stacks into one list.
 */
#include "driver/game_state.h"

#include "frame/dialogs/dialog_manager.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {
namespace {

std::vector<Json (*)()>& BoardReaders() {
  // Being local to the function, the list exists before the first registration, whichever file's
  // static objects are constructed first.
  static std::vector<Json (*)()> readers;
  return readers;
}

}  // namespace

std::vector<std::string> OpenDialogs() {
  std::vector<std::string> names;
  for (const auto& dialog : DialogManager::Dialogs()) names.emplace_back(NameOf(dialog->GetDialogType()));
  for (const auto& dialog : OpeDialogController::Dialogs()) names.push_back(dialog->DialogName());
  return names;
}

BoardReader::BoardReader(Json (*read)()) { BoardReaders().push_back(read); }

Json BoardState() {
  for (const auto read : BoardReaders()) {
    if (Json board = read(); !board.IsNull()) return board;
  }
  return {};
}

}  // namespace brisvane
