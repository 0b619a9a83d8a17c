#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"

namespace brisvane {

// A spinner that takes all input. Starts are not counted: one end removes it.
class LoadingDialog : public DialogBase {
 public:
  static void StartLoading();
  static void EndLoading();

  DialogType GetDialogType() const override { return DialogType::LoadingDialog; }
  bool Closable() const override { return false; }

 private:
  void Created() override { instance = this; }
  void DoOpenAction() override {}

  static inline Handle<LoadingDialog> instance;
};

}  // namespace brisvane
