#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The wallet: diamonds, which the player sees as coins, and free bombs. Every change is saved at
// once. Nothing here refuses to go below zero, so check the balance before spending. A reward
// that is won and not yet credited is a debt: see Debts.
class CurrencyManager {
 public:
  static constexpr const char* KEY_HADLE_DEPRECATED_COIN = "handled_deprecated_coin";

  static int DiamondCount();
  // These announce DiamondCountChanged with the new balance.
  static void AddDiamond(int num);
  static void SubDiamond(int num) { AddDiamond(-num); }

  static int GetFreeBombCount();
  static void AddFreeBomb(int count);
  static void SubFreeBomb() { AddFreeBomb(-1); }
  static void SetFreeBombCount();
  static void ClearFreeBomb();
};

}  // namespace brisvane
