#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The wallet: diamonds, which the player sees as coins, and free bombs. Every change is saved at
// once. Nothing here refuses to go below zero, so check the balance before spending.
class CurrencyManager {
 public:
  static constexpr const char* KEY_HADLE_DEPRECATED_COIN = "handled_deprecated_coin";

  static int DiamondCount();
  // These announce DiamondCountChanged with the new balance.
  static void AddDiamond(int num);
  static void SubDiamond(int num) { AddDiamond(-num); }

  // Coins earned and not yet credited, such as a reward on screen or in flight. The debt goes to
  // disk with the next save, and a wallet that opens on a debt left by a killed game credits it.
  static void Owe(int num);
  static int OwedCount();
  // Ends the debt and credits it, in one save.
  static void PayOwed(int num);
  // Ends the debt without crediting it, for a caller that credits the coins another way at once.
  static void TakeOwed(int num) { Owe(-num); }

  static int GetFreeBombCount();
  static void AddFreeBomb(int count);
  static void SubFreeBomb() { AddFreeBomb(-1); }
  static void SetFreeBombCount();
  static void ClearFreeBomb();
};

}  // namespace brisvane
