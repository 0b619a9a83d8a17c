/*
 * Runs two savings banks, the pig and the elephant, whose coins stay in the prefs until a purchase
 * releases them. MarkBought saves a flag for the purchase; PayOut looks for that flag, turns the
 * savings into a debt, empties the bank and has the game pay. The pig also has a size that follows
 * from its savings, and a stored level that catches up with it through UpgradeBankLevel or
 * InitBankLevel.
 */
#include "liveops/rules/operation_event_manager.h"

#include "commerce/rules/iap_strategy.h"
#include "frame/helpers/string_util.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

// Only for a player with nothing stored. ClearBankCoins stores a 0, so an emptied pig does not
// start from 500 again.
constexpr int kFirstPiggySavings = 500;
// The savings from which the pig has its second, third and fourth size.
constexpr int kPigGrowsAt[] = {1000, 1500, 2500};
constexpr int kSmallestBrokenPig = 2;
constexpr float kPrice = 4.99f;
constexpr float kHillPiggyPrice = 7.99f;

void Store(std::string_view key, int value) {
  OpeCPlayerPrefs::SetInt(key, value);
  OpeCPlayerPrefs::Save();
}

void Deposit(std::string_view key, int savings, int num, int maximum) {
  // With a maximum of 2000, adding 300 to 1900 stores 2000. Savings already above the maximum stay
  // as they are, where the min alone would cut them.
  if (savings < maximum) Store(key, std::min(savings + num, maximum));
}

int ShownPigLevel() { return OpeCPlayerPrefs::GetInt(OperationEventManager::LAST_BANK_LEVEL, 1); }

// A purchase waits under these keys between MarkBought and PayOut; after a change of key, one
// still waiting would not be found.
const char* BoughtKey(Bank bank) { return bank == Bank::Piggy ? "bank_bought" : "epht_bank_bought"; }

PayableUnit Product(std::string sku, float price) {
  return PayableUnit::Create(IapStrategy::GetSkuByPlatform(std::move(sku)), price);
}

}  // namespace

bool OperationEventManager::ShouldShowBank() {
  return ActivityHelper::ShouldFuncEnable(ActivityType::PigBank, OpeReg::GameApi->CurrentLevel());
}

int OperationEventManager::GetBankCoins() {
  return OpeCPlayerPrefs::GetInt(OpePrefKeys::BANK_COINS, kFirstPiggySavings);
}

int OperationEventManager::GetMaxBankCoins() {
  return OpeReg::PlatformAPI->IsHill() ? HILL_BANK_MAX_COINS : BANK_MAX_COINS;
}

void OperationEventManager::AddBankCoins(int num) {
  Deposit(OpePrefKeys::BANK_COINS, GetBankCoins(), num, GetMaxBankCoins());
}

void OperationEventManager::ClearBankCoins() {
  // Not saved by itself: the Store below writes the level and the coins together.
  OpeCPlayerPrefs::SetInt(LAST_BANK_LEVEL, 1);
  Store(OpePrefKeys::BANK_COINS, 0);
}

PayableUnit OperationEventManager::GetBankSkuByBankCoins() {
  return OpeReg::PlatformAPI->IsHill() ? Product("piggy_bank_new", kHillPiggyPrice)
                                       : Product("piggy_bank", kPrice);
}

int OperationEventManager::GetCurrentLevel() {
  // Counts the limits reached: 999 coins give level 1, 1000 give 2 and 2500 give 4.
  return 1 + static_cast<int>(std::ranges::upper_bound(kPigGrowsAt, GetBankCoins()) - kPigGrowsAt);
}

bool OperationEventManager::ShouldUpgradeBank() { return ShownPigLevel() < GetCurrentLevel(); }

void OperationEventManager::UpgradeBankLevel() {
  // One size at a time: a pig shown at level 1 with 1500 coins needs two calls to reach level 3.
  if (ShownPigLevel() < BANK_MAX_LEVEL) Store(LAST_BANK_LEVEL, ShownPigLevel() + 1);
}

void OperationEventManager::InitBankLevel() {
  // Goes straight to the size that the savings call for, up or down.
  if (ShownPigLevel() != GetCurrentLevel()) Store(LAST_BANK_LEVEL, GetCurrentLevel());
}

std::string OperationEventManager::GetPigBankEntrySpritePath() {
  return fmt::format("Evt/Pg/pg{}", GetCurrentLevel());
}

std::string OperationEventManager::GetPigBankImageSprite() {
  // The level is written twice, so level 3 gives "pg33".
  return fmt::format("Evt/Pg/pg{0}{0}", GetCurrentLevel());
}

std::string OperationEventManager::GetPigBankSuccessImageSprite() {
  // Levels 1 and 2 both give "pg222".
  return fmt::format("Evt/Pg/pg{0}{0}{0}", std::max(GetCurrentLevel(), kSmallestBrokenPig));
}

int OperationEventManager::GetElephantBankCoins() { return OpeCPlayerPrefs::GetInt(ELEPHANT_BANK_COINS); }

void OperationEventManager::AddElephantBankCoins(int num) {
  Deposit(ELEPHANT_BANK_COINS, GetElephantBankCoins(), num, ELEPHANT_BANK_MAX_COINS);
  // Posted even when the bank was full and nothing was added.
  OpeReg::EventDispatcher.DispatchEvent(OpeEventName::ELPBANK_UPDATED);
}

void OperationEventManager::ClearElephantBankCoins() {
  Store(ELEPHANT_BANK_COINS, 0);
  OpeReg::EventDispatcher.DispatchEvent(OpeEventName::ELPBANK_UPDATED);
}

PayableUnit OperationEventManager::GetElephantBankSkuByBankCoins() {
  return Product("gold_elephant", kPrice);
}

bool OperationEventManager::IsGoldSku(std::string_view sku) { return BankOfSku(sku).has_value(); }

std::optional<Bank> OperationEventManager::BankOfSku(std::string_view sku) {
  // Part of the name is enough: "piggy_bank" and "piggy_bank_new" both belong to the pig.
  if (StringUtil::Contains(sku, "elephant")) return Bank::Elephant;
  if (StringUtil::Contains(sku, "pig")) return Bank::Piggy;
  return std::nullopt;
}

void OperationEventManager::MarkBought(Bank bank) { Store(BoughtKey(bank), 1); }

void OperationEventManager::PayOut(Bank bank, bool animated) {
  // The flag is used up by the first payout, so a repeated call pays nothing.
  if (!OpeCPlayerPrefs::GetBool(BoughtKey(bank))) return;
  const bool isPiggy = bank == Bank::Piggy;
  // Owed in the save that empties the bank.
  std::string debt = Debts::Owe("bank", isPiggy ? GetBankCoins() : GetElephantBankCoins());
  // Deleted before the bank is cleared because clearing does the save. Deleted afterwards, the
  // flag could still be on disk at the next start and release savings that nobody bought.
  OpeCPlayerPrefs::DeleteKey(BoughtKey(bank));
  isPiggy ? ClearBankCoins() : ClearElephantBankCoins();
  OpeReg::GameApi->PayDebt(std::move(debt), animated);
  // The elephant's event has already gone out from ClearElephantBankCoins, before the payment; the
  // pig's follows it.
  if (isPiggy) OpeReg::EventDispatcher.DispatchEvent(OpeEventName::PIGGYBANK_UPDATED);
}

}  // namespace brisvane
