#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"

namespace brisvane {

// The core stack of dialogs.
class DialogManager {
 public:
  static void ShowDialog(DialogType dialogType, DialogContextRef context = nullptr,
                         DialogShowOption option = DialogShowOption::STACK);
  template <std::derived_from<DialogContext> Context>
  static void ShowDialog(DialogType dialogType, Context context,
                         DialogShowOption option = DialogShowOption::STACK) {
    ShowDialog(dialogType, std::make_shared<Context>(std::move(context)), option);
  }
  // A dialog that is already stacked moves to the top.
  static void ShowDialog(Handle<DialogBase> dialog, DialogShowOption option);

  // A toast that is still showing takes the new text and callback instead.
  static void ShowToast(std::string toast, Action dismissCallback = nullptr);

  // The back key; true when the stack took it.
  static bool TryToCloseDialog();
  // For a scene change: disposes every dialog and announces nothing.
  static void Clear();

  // A toast counts.
  static bool IsDialogShowing();
  static bool IsDialogShowing(DialogType dialogType);
  static Handle<DialogBase> GetCurrentDialog();
  // Lowest first.
  static std::vector<Handle<DialogBase>> Dialogs();

 private:
  friend class DialogBase;
  static void OnOneDialogOpened(DialogBase& dialog);
  static void OnOneDialogClosed(DialogBase& dialog);
  static void OnOneDialogReplaced(DialogBase& dialog);
};

}  // namespace brisvane
