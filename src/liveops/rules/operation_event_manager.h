#pragma once

#include "frame/config/payable_unit.h"
#include "frame/prelude.h"

namespace brisvane {

enum class Bank { Piggy, Elephant };

// The two savings banks: the piggy bank fills with won levels, the golden elephant with extra words.
// Every change is saved at once.
class OperationEventManager {
 public:
  static constexpr int BANK_MAX_COINS = 3000;
  static constexpr int HILL_BANK_MAX_COINS = 3000;
  static constexpr int BANK_CAN_BUY_COINS = 1500;
  static constexpr const char* LAST_BANK_LEVEL = "last_bank_level";
  static constexpr int BANK_MAX_LEVEL = 4;
  static constexpr int ELEPHANT_BANK_MAX_COINS = 2000;
  static constexpr int ELEPHANT_BANK_CAN_BUY_COINS = 1000;
  static constexpr int EXTRA_WORD_REWARD_COIN = 10;
  static constexpr const char* ELEPHANT_BANK_COINS = "epht_bank_coins";

  static constexpr std::array pigBankTips{"Collect at least 1500 coins to open the piggy bank!"};
  static constexpr std::array elephantBankTips{"Collect at least 1000 coins to open the golden elephant!"};
  // While it fills, once it can be bought, when it is full, and when it is broken.
  static constexpr std::array pigBankTitle{
      "Collect 1500 coins to buy the contents of the piggy bank at a great price!",
      "You've qualified to buy the piggy bank! But you can still collect more coins to get better deals. ",
      "The piggy bank is full! Hurry to buy it at a great price.",
      "The piggy bank is broken! Claim your coins now!"};
  static constexpr std::array elephantBankTitle{
      "Collect 1000 coins to buy the contents of the golden elephant at a great price!",
      "You've now qualified to buy the golden elephant! But you can still collect more coins to get better "
      "deals.",
      "The golden elephant is full! Hurry to buy it at a great price.",
      "The golden elephant is broken! Claim your coins now!"};

  // What a won level puts in.
  static int GetBankRewardByFloor() { return 30; }
  static bool ShouldShowBank();
  static int GetBankCoins();
  static int GetMaxBankCoins();
  static void AddBankCoins(int num);
  static void ClearBankCoins();
  static bool IsBankCanBuy() { return GetBankCoins() >= BANK_CAN_BUY_COINS; }
  static bool IsBankFull() { return GetBankCoins() >= GetMaxBankCoins(); }
  static PayableUnit GetBankSkuByBankCoins();

  // The pig grows with its savings, from 1 to 4. The size last shown catches up a step at a time.
  static int GetCurrentLevel();
  static bool ShouldUpgradeBank();
  static void UpgradeBankLevel();
  static void InitBankLevel();
  static std::string GetPigBankEntrySpritePath();
  static std::string GetPigBankImageSprite();
  static std::string GetPigBankSuccessImageSprite();

  static int GetElephantBankCoins();
  // Both announce ELPBANK_UPDATED.
  static void AddElephantBankCoins(int num);
  static void ClearElephantBankCoins();
  static bool IsElephantBankCanBuy() { return GetElephantBankCoins() >= ELEPHANT_BANK_CAN_BUY_COINS; }
  static bool IsElephantBankFull() { return GetElephantBankCoins() >= ELEPHANT_BANK_MAX_COINS; }
  static PayableUnit GetElephantBankSkuByBankCoins();

  // A bank's product, for which the purchase flow itself pays nothing.
  static bool IsGoldSku(std::string_view sku);
  static std::optional<Bank> BankOfSku(std::string_view sku);

  // From a successful payment on the savings are owed, and stay so across a restart.
  static void MarkBought(Bank bank);
  // Credits the savings of a bought bank and empties it. Does nothing for any other.
  static void PayOut(Bank bank, bool animated);
};

}  // namespace brisvane
