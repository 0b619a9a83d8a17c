/*
 * Shows a reward's coins and stars, and runs one action of the caller's on the claim and another
 * when the dialog goes away. ShowDialog packs the amounts and actions into a context for
 * OpeDialogController, and SetContext fills the texts from it and wires the button.
 */
#include "battle/task/constellation_reward_ope_dialog.h"

#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

REGISTER_COMPONENT(ConstellationRewardOpeDialog);

void ConstellationRewardOpeDialog::ShowDialog(int rewardCoins, int rewardStars, Action claimAction,
                                              Action closeAction) {
  ConstellationRewardOpeDialogContext context;
  context.RewardCoins = rewardCoins;
  context.RewardStars = rewardStars;
  context.ClaimAction = std::move(claimAction);
  context.CloseAction = std::move(closeAction);
  OpeDialogController::ShowDialog("ConstellationRewardDialog", std::move(context),
                                  OpeDialogShowOption::kToast);
}

void ConstellationRewardOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  Find<Text>("Coins/Amount")->SetNumber(selfContext->RewardCoins);
  Find<Text>("Stars/Amount")->SetNumber(selfContext->RewardStars);
  OnClick("ClaimButton", &ConstellationRewardOpeDialog::OnClickClaim);
}

void ConstellationRewardOpeDialog::OnClickClaim() {
  // Disabled before the action runs, so that a second click cannot claim again while the dialog
  // closes.
  Find<Button>("ClaimButton")->SetInteractable(false);
  if (selfContext->ClaimAction) selfContext->ClaimAction();
  Close();
}

void ConstellationRewardOpeDialog::Dispose() {
  OpeDialogBaseOf::Dispose();
  // Does not depend on a claim, so a dialog that goes away unclaimed still tells its caller.
  // Without a context there is no action to run.
  if (selfContext && selfContext->CloseAction) selfContext->CloseAction();
}

}  // namespace brisvane
