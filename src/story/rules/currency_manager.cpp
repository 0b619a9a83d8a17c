/*
 * Keeps the diamond balance in memory for the run and writes it through to the preference store on
 * every change, while the free bombs are read from the store each time. Opening the wallet first
 * converts the old currency, then credits left-over debts, so callers see one settled balance.
 */
#include "story/rules/currency_manager.h"

#include <climits>

#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

constexpr int kStartingDiamonds = 60;
constexpr int kStartingBombs = 3;
constexpr int kRefilledBombs = 2;

// The former currency converts in tiers, each at a better rate than the one before.
constexpr int kUnconvertedCoins = 200;
constexpr int kCoinsPerTier = 2000;
constexpr int kCoinsPerLot = 100;

// 5000 coins leave 4800 after the unconverted 200: tiers of 2000, 2000 and 800 give 1*20 + 2*20 +
// 3*8 = 84 diamonds. Part lots are dropped, and 200 coins or fewer give 0.
int64_t DiamondsForOldCoins(int64_t coins) {
  int64_t diamonds = 0;
  for (int64_t left = coins - kUnconvertedCoins, rate = 1; left > 0; left -= kCoinsPerTier, ++rate) {
    diamonds += rate * (std::min<int64_t>(left, kCoinsPerTier) / kCoinsPerLot);
  }
  return diamonds;
}

// A huge balance must not wrap round into a debt.
int Sum(int64_t a, int64_t b) { return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX)); }

void Store(const char* key, int value) {
  CPlayerPrefs::SetInt(key, value);
  CPlayerPrefs::Save();
}

struct Wallet {
  Wallet() {
    ConvertOldCoins();
    CreditOwed();
  }

  void ConvertOldCoins() {
    if (CPlayerPrefs::GetBool(CurrencyManager::KEY_HADLE_DEPRECATED_COIN)) return;
    diamonds = Sum(diamonds, DiamondsForOldCoins(CPlayerPrefs::GetInt(PrefKeys::USER_COIN_COUNT)));
    // Set before Store, whose save then holds the flag and the new balance together; otherwise a
    // kill in between could convert the coins twice.
    CPlayerPrefs::SetBool(CurrencyManager::KEY_HADLE_DEPRECATED_COIN, true);
    Store(PrefKeys::USER_DIAMOND_COUNT, diamonds);
  }

  // What a killed game still owed is credited before anything reads the balance.
  void CreditOwed() {
    // This deletes the debts unsaved, so the Store below records their end along with the credit.
    // It must not call back into the wallet, which is still being built.
    const int owed = Debts::TakeLeftOver();
    if (owed <= 0) return;
    diamonds = Sum(diamonds, owed);
    Store(PrefKeys::USER_DIAMOND_COUNT, diamonds);
  }

  // Initialised before the constructor's body runs, so both steps there add to the stored balance.
  int diamonds = CPlayerPrefs::GetInt(PrefKeys::USER_DIAMOND_COUNT, kStartingDiamonds);
};
RunState<Wallet> wallet;

}  // namespace

int CurrencyManager::DiamondCount() { return wallet->diamonds; }

void CurrencyManager::AddDiamond(int num) {
  if (num == 0) return;
  wallet->diamonds = Sum(wallet->diamonds, num);
  Store(PrefKeys::USER_DIAMOND_COUNT, wallet->diamonds);
  Reg::EventDispatcher.DispatchEvent(AppEventType::DiamondCountChanged, wallet->diamonds);
}

int CurrencyManager::GetFreeBombCount() {
  return CPlayerPrefs::GetInt(PrefKeys::USER_FREE_BOMB_COUNT, kStartingBombs);
}

void CurrencyManager::AddFreeBomb(int count) {
  Store(PrefKeys::USER_FREE_BOMB_COUNT, Sum(GetFreeBombCount(), count));
}

void CurrencyManager::SetFreeBombCount() { Store(PrefKeys::USER_FREE_BOMB_COUNT, kRefilledBombs); }

void CurrencyManager::ClearFreeBomb() { Store(PrefKeys::USER_FREE_BOMB_COUNT, 0); }

}  // namespace brisvane
