#include "home/challenge/owed_coins.h"

#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/currency_manager.h"

namespace brisvane {

REGISTER_COMPONENT(OwedCoins);

void OwedCoins::Owe(int coins) {
  constexpr float kPayDelay = 0.5f;
  amount += coins;
  Sequence().Interval(kPayDelay).Call([this] { Fly(); }).Play(this);
}

void OwedCoins::Settle() {
  if (amount > 0) CurrencyManager::AddDiamond(std::exchange(amount, 0));
}

void OwedCoins::Fly() {
  if (amount > 0) AddDiamondsDialog::AddDiamonds(std::exchange(amount, 0));
}

}  // namespace brisvane
