/*
 * Opens the spinner unless one is up, and clears the shared handle before closing it, so a
 * repeated end does nothing.
 */
#include "home/notices/loading_dialog.h"

#include "frame/dialogs/dialog_manager.h"

namespace brisvane {

REGISTER_COMPONENT(LoadingDialog);

void LoadingDialog::StartLoading() {
  if (!instance) DialogManager::ShowDialog(DialogType::LoadingDialog);
}

void LoadingDialog::EndLoading() {
  if (const auto spinner = std::exchange(instance, nullptr)) spinner->CloseImmediate();
}

}  // namespace brisvane
