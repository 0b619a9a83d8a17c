/*
 * Fills the live-ops entries of the shared hook table, and gives BrisvaneApi its way to pay
 * diamonds through a dialog.
 */
#include "app/live_ops_hooks.h"

#include "frame/game_hooks.h"
#include "home/notices/add_diamonds_dialog.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

void SetLiveOpsHooks() {
  GameHooks& hooks = GameHooks::Get();
  hooks.isTestEvent = [] { return OpeReg::isTestEvent; };
  // The level is asked for at each call, so the answer follows the player's progress after the
  // wiring.
  hooks.allowsDiscountPopup = [] {
    return ActivityHelper::ShouldPopupDialog(ActivityType::Discount3, OpeReg::GameApi->CurrentLevel());
  };
  hooks.clearLiveOpsDialogs = OpeDialogController::Clear;
  hooks.escapeLiveOpsDialog = OpeDialogController::ProcessEscapeRequest;
  BrisvaneApi::creditWithAnimation = [](std::string debt) { AddDiamondsDialog::Pay(std::move(debt)); };
}

}  // namespace brisvane
