#pragma once

#include "frame/dialogs/dialog_manager.h"
#include "frame/host/host.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/rules/currency_manager.h"
#include "support/board_test.h"

namespace brisvane {

// Plays against the desktop stand-ins, from the home screen and with a known wallet.
class CommerceTest : public BoardTest {
 protected:
  static constexpr int kCoins = 200;

  void Start(int level = 3, int coins = kCoins) {
    options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, coins);
    options.prefs.Set(CurrencyManager::KEY_HADLE_DEPRECATED_COIN, 1);
    LaunchAtLevel(level);
  }

  static int Coins() { return CurrencyManager::DiamondCount(); }

  // Until any flying coins have landed.
  void Settle() {
    Wait(0.2);
    WaitUntil([] { return !IsOpen("AddDiamondsAnimate_2"); }, "the coins to land");
  }

  void WaitForText(std::string_view words) {
    WaitUntil([&] { return SeesText(words); }, words);
  }

  // A picture of a screen that has come to rest.
  void RestingShot(std::string_view name) {
    Wait(0.7);
    Shot(name);
  }
};

}  // namespace brisvane
