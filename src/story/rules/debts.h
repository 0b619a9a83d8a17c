#pragma once

#include "frame/prelude.h"

namespace brisvane {

// How a reward survives a kill. A reward that is won but not yet in the wallet (a chest or a stage
// on screen, a pot, coins in flight) is a debt of the wallet's:
// - It is owed under a name in the preference store, and the save that uses the reward up (the
//   chest opened, the day counted, the app rewarded) holds the debt too, so that a kill keeps both
//   or neither. Owe saves nothing itself: the caller saves once, with what it spent.
// - It is paid by its name, which credits it and ends it in one save: on the spot, when its pop-up
//   or its flight ends, or, after a kill, as the wallet next opens. A name that is no longer owed
//   pays nothing, so a screen, its flight and the next start cannot pay one reward twice.
// A dialog that holds a reward pays it through HeldReward, however it goes.
class Debts {
 public:
  // Owes `coins` under a fresh name that begins with `site`, and returns the name.
  static std::string Owe(std::string_view site, int coins);
  // Owes under a fixed name, which a later screen finds again (a mission's stage); adds to what
  // the name already owes.
  static void OweAs(std::string_view name, int coins);

  static int Owed(std::string_view name);
  static bool IsOwed(std::string_view name) { return Owed(name) > 0; }
  // What every debt owes together.
  static int Total();

  // Credits what `name` owes and ends the debt, in one save. Returns the coins paid.
  static int Pay(std::string_view name);
  // Ends the debt without crediting it, in one save: the player gave the reward up.
  static void Forfeit(std::string_view name);

  // For the wallet alone. Ends every debt that a killed game left, without saving, and returns what they
  // owed. The wallet credits it as it opens, before anything reads the balance.
  static int TakeLeftOver();
};

}  // namespace brisvane
