#pragma once

#include "frame/prelude.h"
#include "liveops/toolkit/ope_dialog_base.h"

namespace brisvane {

// What a new dialog does to the top one: hides it, closes it, gives way to it, or shows above it.
enum class OpeDialogShowOption { kStack, kReplaceCurrent, kDontShowIfOthersShowing, kToast };

// The live-ops stack. Its dialogs go by the names of their templates under Dialogs/.
class OpeDialogController {
 public:
  // A name without a template opens nothing.
  static void ShowDialog(const std::string& dialogName, OpeDialogContextRef context = nullptr,
                         OpeDialogShowOption option = OpeDialogShowOption::kStack);
  template <std::derived_from<OpeDialogContext> Context>
  static void ShowDialog(const std::string& dialogName, Context context,
                         OpeDialogShowOption option = OpeDialogShowOption::kStack) {
    ShowDialog(dialogName, std::make_shared<Context>(std::move(context)), option);
  }

  static bool IsHasDialogShowing();
  static bool IsDialogShowing(std::string_view name);
  static Handle<OpeDialogBase> GetTopMostDialog();
  // Lowest first.
  static std::vector<Handle<OpeDialogBase>> Dialogs();

  // The back key. Any open dialog takes it, even one that stays open.
  static bool ProcessEscapeRequest();
  // For a scene change: disposes and destroys every dialog, and announces nothing.
  static void Clear();
  // Disposes the lowest dialog of that name and forgets it, leaving its node on screen.
  static bool ForceClose(std::string_view dialogName);

 private:
  friend class OpeDialogBase;
  static void Remove(OpeDialogBase& dialog);
};

}  // namespace brisvane
