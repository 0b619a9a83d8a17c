#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"

namespace brisvane {

struct TransFlowAdListDialogContext : DialogContext {};

// The promoted apps whose install reward is still to be had.
class TransFlowAdListDialog : public DialogBaseOf<TransFlowAdListDialogContext> {
 public:
  static void ShowDialog();

  DialogType GetDialogType() const override { return DialogType::TransFlowAdListDialog; }
  void Initialize(const DialogContextRef& context) override;

 private:
  Routine LoadList();
  void OnRewardClaimed(std::string debt);
  void OnCloseClicked();

  int unclaimedOffers = 0;
};

}  // namespace brisvane
