/*
 * Builds dialogs from their templates and keeps the stack of those on screen. ShowDialog deals
 * with the current top first, then pushes the newcomer and opens it; the dialog reports back
 * through the OnOne functions, which update the stack and post to the global bus. The back key
 * moves a dialog to a second stack before asking it to close, so both stacks are searched when a
 * closing is reported.
 */
#include "frame/dialogs/dialog_manager.h"

#include "frame/dialogs/toast.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

struct State {
  DialogStack<DialogBase> dialogQueue;
  // Taken off the stack by the back key, and yet to close.
  DialogStack<DialogBase> escaped;
  Handle<Toast> toastObject;
};
RunState<State> state;

// Nothing for the types that have no template.
template <class Dialog>
Handle<Dialog> Make(DialogType type, const DialogContextRef& context) {
  const std::string path = DialogTemplatePath(NameOf(type));
  const Handle<Dialog> dialog = HasTemplate(path) ? Instantiate<Dialog>(path) : nullptr;
  if (!dialog) return nullptr;
  try {
    dialog->Initialize(context);
  } catch (...) {
    // Off the stack and half bound, it would cover the screen for good.
    dialog->DestroySelf();
    // Thrown on to the caller, so ShowDialog stops before it touches the stack or the current
    // dialog.
    throw;
  }
  return dialog;
}

}  // namespace

void DialogManager::ShowDialog(DialogType dialogType, DialogContextRef context, DialogShowOption option) {
  ShowDialog(Make<DialogBase>(dialogType, context), option);
}

void DialogManager::ShowDialog(Handle<DialogBase> dialog, DialogShowOption option) {
  if (!dialog || dialog->GetNode().IsDoomed()) return;
  if (const auto current = GetCurrentDialog()) {
    switch (option) {
      case DialogShowOption::STACK: current->OnHide(); break;
      // The replaced dialog leaves the stack without restoring the one below it and without a
      // DialogCleared event, since the newcomer takes its place at once.
      case DialogShowOption::REPLACE_CURRENT: current->OnReplace(); break;
      // A newly made dialog is not managed yet, so closing it here sends the manager no report and
      // the current dialog is not disturbed.
      case DialogShowOption::DONT_SHOW_IF_OTHERS_SHOWING: dialog->OnClose(); return;
      case DialogShowOption::TOAST: break;
    }
  }
  const bool wasStacked = state->dialogQueue.Remove(*dialog);
  state->dialogQueue.Push(*dialog);
  dialog->GetNode().BringToFront();
  // Set before OnOpen, which announces the opening only for a managed dialog.
  dialog->managed = true;
  // A dialog that was already stacked is only restored; it does not pop in or announce itself
  // again.
  wasStacked ? dialog->OnRestore() : dialog->OnOpen();
}

void DialogManager::ShowToast(std::string toast, Action dismissCallback) {
  // A message without words would show an empty pill; it is over as soon as it comes.
  if (StringUtil::Trim(toast).empty()) {
    RunOnce(dismissCallback);
    return;
  }
  const bool isShowing = state->toastObject && !state->toastObject->IsClosing();
  // A toast that has begun to close cannot be reused, so a new one is made while the old one
  // finishes its animation.
  if (!isShowing) state->toastObject = Make<Toast>(DialogType::Toast, nullptr);
  if (!state->toastObject) return;
  state->toastObject->UpdateToast(std::move(toast), std::move(dismissCallback));
  if (!isShowing) ShowDialog(state->toastObject, DialogShowOption::TOAST);
}

bool DialogManager::TryToCloseDialog() {
  const auto top = GetCurrentDialog();
  if (!top || !top->ShouldCloseOnEscape()) return false;
  // The key counts as taken although nothing closes, so it goes no further.
  if (!top->Closable()) return true;
  // Off the stack before its handler runs, so a dialog opened by that handler does not treat this
  // one as current.
  state->dialogQueue.Remove(*top);
  state->escaped.Push(*top);
  top->OnEscapeClose();
  return true;
}

void DialogManager::Clear() {
  // Dialogs returns a copy, so the loop does not depend on the stack staying unchanged.
  for (const auto& dialog : Dialogs()) RunContained([&] { dialog->Dispose(); });
  state->dialogQueue.Clear();
  state->escaped.Clear();
}

bool DialogManager::IsDialogShowing() { return !state->dialogQueue.IsEmpty(); }

bool DialogManager::IsDialogShowing(DialogType dialogType) {
  return std::ranges::any_of(state->dialogQueue.All(),
                             [&](const auto& dialog) { return dialog->GetDialogType() == dialogType; });
}

Handle<DialogBase> DialogManager::GetCurrentDialog() { return state->dialogQueue.Top(); }
std::vector<Handle<DialogBase>> DialogManager::Dialogs() { return state->dialogQueue.All(); }

void DialogManager::OnOneDialogOpened(DialogBase& dialog) {
  Reg::EventDispatcher.DispatchEvent(AppEventType::DialogOpened, dialog.GetDialogType());
}

void DialogManager::OnOneDialogClosed(DialogBase& dialog) {
  // A dialog closed by the back key is found in the second stack, and so still restores the one
  // beneath it.
  const bool wasOpen = state->dialogQueue.Remove(dialog) || state->escaped.Remove(dialog);
  if (wasOpen && IsDialogShowing()) GetCurrentDialog()->OnRestore();
  if (!IsDialogShowing()) Reg::EventDispatcher.DispatchEvent(AppEventType::DialogCleared);
}

void DialogManager::OnOneDialogReplaced(DialogBase& dialog) { state->dialogQueue.Remove(dialog); }

}  // namespace brisvane
