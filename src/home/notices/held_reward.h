#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The coins that a screen shows as won, a debt (see Debts) from the moment they show. They are paid
// once: by the screen's flight, or at once when the screen goes first, however it goes (closed,
// cleared by a scene change, quit), or on the next start after a kill. Templates may carry it;
// Of adds it to a dialog that does not.
class HeldReward final : public Component {
 public:
  static HeldReward& Of(Component& screen);

  // Owes the coins, adding to what is held, and saves them with whatever else has changed.
  void Owe(int coins);
  // The same, left for the save that uses the reward up, which the caller makes.
  void OweUnsaved(int coins);
  // Takes over a debt that the save which used the reward up holds already. What was held before
  // is paid at once.
  void Hold(std::string debt);
  // Sends what is held flying after `delay`, which pays it as the first coin lands.
  void PayLater(float delay);
  // Sends `coins` flying at once, which may be more than is held, and pays them as they land.
  void Pay(int coins, Action callback = nullptr);
  // Sends what is held flying at once.
  void Pay(Action callback = nullptr);
  // Hands what is held to another payer, such as a flight; empty when nothing is held.
  std::string Take() { return std::exchange(debt, {}); }
  // For a reward that the player gave up.
  void Forfeit();
  // Pays at once what is still held.
  void Settle();

 private:
  void Destroyed() override { Settle(); }

  // Empty once paid or given up.
  std::string debt;
};

}  // namespace brisvane
