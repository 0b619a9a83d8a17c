#include "home/challenge/owed_coins.h"

#include "frame/storage/cplayer_prefs.h"
#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/currency_manager.h"

namespace brisvane {

REGISTER_COMPONENT(OwedCoins);

void OwedCoins::Owe(int coins) {
  constexpr float kPayDelay = 0.5f;
  amount += coins;
  // Owed on disk too, with whatever else has changed, so that a killed game still pays them.
  CurrencyManager::Owe(coins);
  CPlayerPrefs::Save();
  Sequence().Interval(kPayDelay).Call([this] { Fly(); }).Play(this);
}

void OwedCoins::Settle() {
  if (amount > 0) CurrencyManager::PayOwed(std::exchange(amount, 0));
}

void OwedCoins::Fly() {
  if (amount == 0) return;
  // The flight owes them again until they land.
  CurrencyManager::TakeOwed(amount);
  AddDiamondsDialog::AddDiamonds(std::exchange(amount, 0));
}

}  // namespace brisvane
