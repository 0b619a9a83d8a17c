/*
 * Shows the welcome-back dialog with its 25 coins, and marks the gift as claimed once the dialog
 * is requested, without waiting for the player to collect.
 */
#include "home/rules/free_coins.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr int kWelcomeCoins = 25;

}  // namespace

void ShowWelcomeRewardIfDue() {
  if (Reg::isWelcomRewardClaimed || !Reg::PlatformAPI->IsShowWelcomReward()) return;
  DialogManager::ShowDialog(DialogType::FreeCoinsClamDialog,
                            FreeCoinsClamDialogContext(kWelcomeCoins, FreeCoinsType::Welcomback));
  Reg::isWelcomRewardClaimed = true;
}

}  // namespace brisvane
