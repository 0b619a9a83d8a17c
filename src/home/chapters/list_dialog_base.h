#pragma once

#include "frame/dialogs/dialog_base.h"

namespace brisvane {

// A full-screen list with a coin counter. It comes and goes behind the blind, which its opener draws.
class ListDialogBase : public DialogBase {
 public:
  void Initialize(const DialogContextRef& context) override;

 protected:
  void DoOpenAction() override;
  void DoCloseAction() override;
  // Gives way to another list.
  void SwitchTo(DialogType list, DialogContextRef context);

 private:
  void OnCloseClicked();
  void OnAddCoinsClicked();
};

}  // namespace brisvane
