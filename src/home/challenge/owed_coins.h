#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Coins that are paid exactly once: in flight after a moment, or at once if their screen goes first,
// or on the next start if the game is killed before.
class OwedCoins final : public Component {
 public:
  void Owe(int coins);
  void Settle();

 private:
  void Destroyed() override { Settle(); }
  void Fly();

  int amount = 0;
};

}  // namespace brisvane
