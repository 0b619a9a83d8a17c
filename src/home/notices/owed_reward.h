#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Coins that a dialog shows as won and pays on its button. They are owed on disk from the start,
// so that a game killed before the button pays them on its next start; a dialog that goes without
// its button pays them at once.
class OwedReward {
 public:
  void Owe(int coins);
  // Sends `coins` flying, which may be more than was owed, and ends the debt. Once.
  void Pay(int coins, Action callback = nullptr);
  // For a reward lost by the player's choice.
  void Forfeit();
  void Settle();

 private:
  int owed = 0;
};

}  // namespace brisvane
