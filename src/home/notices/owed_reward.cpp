/*
 * Keeps a dialog's unpaid coins in step with the sum owed through CurrencyManager. Each way of
 * ending the debt zeroes `owed` as it reads it, so Settle after Pay or Forfeit does nothing.
 */
#include "home/notices/owed_reward.h"

#include "frame/storage/cplayer_prefs.h"
#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/currency_manager.h"

namespace brisvane {

void OwedReward::Owe(int coins) {
  owed += coins;
  CurrencyManager::Owe(coins);
  CPlayerPrefs::Save();
}

void OwedReward::Pay(int coins, Action callback) {
  // The flight owes them again until they land.
  CurrencyManager::TakeOwed(std::exchange(owed, 0));
  AddDiamondsDialog::AddDiamonds(coins, std::move(callback));
}

void OwedReward::Forfeit() {
  CurrencyManager::TakeOwed(std::exchange(owed, 0));
  CPlayerPrefs::Save();
}

void OwedReward::Settle() {
  if (owed > 0) CurrencyManager::PayOwed(std::exchange(owed, 0));
}

}  // namespace brisvane
