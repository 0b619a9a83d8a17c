/*
 * Moves a debt between the screen that shows it and whoever pays it. Every way out goes through
 * Take, which empties `debt` as it hands it over, so a second Settle, as on destruction, finds
 * nothing to pay.
 */
#include "home/notices/held_reward.h"

#include "frame/storage/cplayer_prefs.h"
#include "home/notices/add_diamonds_dialog.h"
#include "story/rules/debts.h"

namespace brisvane {

REGISTER_COMPONENT(HeldReward);

HeldReward& HeldReward::Of(Component& screen) {
  HeldReward* held = screen.GetNode().Get<HeldReward>();
  return held ? *held : screen.GetNode().Add<HeldReward>();
}

void HeldReward::Owe(int coins) {
  if (coins <= 0) return;
  OweUnsaved(coins);
  CPlayerPrefs::Save();
}

void HeldReward::OweUnsaved(int coins) {
  if (coins <= 0) return;
  debt.empty() ? void(debt = Debts::Owe("reward", coins)) : Debts::OweAs(debt, coins);
}

void HeldReward::Hold(std::string owed) {
  Settle();
  debt = std::move(owed);
}

void HeldReward::PayLater(float delay) {
  Sequence().Interval(delay).Call([this] { Pay(); }).Play(this);
}

void HeldReward::Pay(int coins, Action callback) {
  // Owes only the shortfall: with 30 held, 50 coins add 20, while with 50 held they add nothing. A
  // smaller sum leaves the held debt whole.
  Owe(coins - (debt.empty() ? 0 : Debts::Owed(debt)));
  Pay(std::move(callback));
}

void HeldReward::Pay(Action callback) { AddDiamondsDialog::Pay(Take(), std::move(callback)); }

void HeldReward::Forfeit() {
  if (!debt.empty()) Debts::Forfeit(Take());
}

void HeldReward::Settle() {
  if (!debt.empty()) Debts::Pay(Take());
}

}  // namespace brisvane
