/*
 * Opens, tracks and closes the live-ops dialogs, which share one stack for the run. ShowDialog
 * builds a dialog from its template, gives it a name and context, settles with the current top as
 * the option says, and then pushes and opens it. Escape requests go to the top dialog, while a
 * search by name starts at the bottom. A dialog taken off through Remove lets the one then on top
 * restore itself; ForceClose and Clear work on the stack directly and restore nothing.
 */
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {
namespace {

RunState<DialogStack<OpeDialogBase>> dialogQueue;

Handle<OpeDialogBase> LowestNamed(std::string_view name) {
  for (const Handle<OpeDialogBase>& dialog : dialogQueue->All()) {
    if (dialog->DialogName() == name) return dialog;
  }
  return nullptr;
}

}  // namespace

void OpeDialogController::ShowDialog(const std::string& dialogName, OpeDialogContextRef context,
                                     OpeDialogShowOption option) {
  const std::string path = DialogTemplatePath(dialogName);
  const Handle<OpeDialogBase> dialog = HasTemplate(path) ? Instantiate<OpeDialogBase>(path) : nullptr;
  if (!dialog) return;
  dialog->InitWith(dialogName);
  dialog->SetContext(context);
  // SetContext may already have closed the dialog, and pushing it then would leave a closing
  // dialog on top.
  if (dialog->IsClosing()) return;

  if (const Handle<OpeDialogBase> top = dialogQueue->Top()) {
    switch (option) {
      case OpeDialogShowOption::kStack: top->OnHide(); break;
      case OpeDialogShowOption::kReplaceCurrent: top->Close(false, false); break;
      case OpeDialogShowOption::kDontShowIfOthersShowing: return dialog->Close();
      case OpeDialogShowOption::kToast: break;
    }
  }
  dialogQueue->Push(*dialog);
  dialog->OnOpen();
}

void OpeDialogController::Remove(OpeDialogBase& dialog) {
  if (dialogQueue->Remove(dialog) && !dialogQueue->IsEmpty()) dialogQueue->Top()->OnRestore();
}

bool OpeDialogController::IsHasDialogShowing() { return !dialogQueue->IsEmpty(); }

bool OpeDialogController::IsDialogShowing(std::string_view name) {
  return static_cast<bool>(LowestNamed(name));
}

Handle<OpeDialogBase> OpeDialogController::GetTopMostDialog() { return dialogQueue->Top(); }

std::vector<Handle<OpeDialogBase>> OpeDialogController::Dialogs() { return dialogQueue->All(); }

bool OpeDialogController::ProcessEscapeRequest() {
  const Handle<OpeDialogBase> top = dialogQueue->Top();
  if (!top) return false;
  if (!top->IgnoreEscape() && top->Closable()) top->Close();
  return true;
}

void OpeDialogController::Clear() {
  // Dialogs returns its vector by value, so the loop holds even if disposing a dialog changes the
  // stack.
  for (const Handle<OpeDialogBase>& dialog : Dialogs()) {
    dialog->DisposeOnce();
    dialog->GetNode().Destroy();
  }
  dialogQueue->Clear();
}

bool OpeDialogController::ForceClose(std::string_view dialogName) {
  const Handle<OpeDialogBase> dialog = LowestNamed(dialogName);
  if (!dialog) return false;
  dialogQueue->Remove(*dialog);
  dialog->DisposeOnce();
  return true;
}

}  // namespace brisvane
