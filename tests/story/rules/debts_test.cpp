/*
 * Checks that coins owed under a name reach the wallet exactly once, by payment during play or by
 * credit on the next start. Restart stands for that start, and the first reading of the balance
 * settles what the last run left owing, so the order of Owe, Save, Restart and DiamondCount is
 * part of each case.
 */
#include "story/rules/debts.h"
#include "frame/storage/cplayer_prefs.h"
#include "story/rules/currency_manager.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using DebtsTest = RulesTest;
constexpr int kStart = 60;

TEST_F(DebtsTest, CoinsStillOwedWhenTheGameStoppedAreCreditedOnceAsTheWalletOpens) {
  Debts::Owe("chest", 40);
  CPlayerPrefs::Save();
  Restart();
  // Owed before anything read the balance: this run's debt must not be taken for the last one's.
  const std::string flight = Debts::Owe("flight", 10);
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 40);
  // No Save follows, since a payment saves by itself; the restart below would lose the ten coins
  // otherwise.
  Debts::Pay(flight);
  Restart();
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 40 + 10);
  EXPECT_EQ(Debts::Total(), 0);
}

TEST_F(DebtsTest, ADebtIsPaidOnceByItsNameAndAGivenUpOneNever) {
  const std::string first = Debts::Owe("reward", 25);
  const std::string second = Debts::Owe("reward", 30);
  EXPECT_NE(first, second) << "each reward has a name of its own";
  // Owing twice under one given name adds up, 40 + 5 = 45, whereas Owe makes a new name each time.
  Debts::OweAs("wheel_stage_2", 40);
  Debts::OweAs("wheel_stage_2", 5);
  EXPECT_EQ(Debts::Total(), 25 + 30 + 45);

  EXPECT_EQ(Debts::Pay(first), 25);
  EXPECT_EQ(Debts::Pay(first), 0);
  EXPECT_EQ(Debts::Pay("never_owed"), 0);
  Debts::Forfeit(second);
  EXPECT_FALSE(Debts::IsOwed(second));
  EXPECT_EQ(Debts::Pay("wheel_stage_2"), 45);
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 25 + 45);
  Restart();
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 25 + 45) << "nothing is left to pay on the next start";
}

// Each payment and each start saves on its own, so a kill between them leaves a debt paid or not.
TEST_F(DebtsTest, APaymentEndsItsDebtInTheSaveThatCreditsIt) {
  const std::string debt = Debts::Owe("reward", 70);
  CPlayerPrefs::Save();
  // Had this saved the credit but not the end of the debt, the restart would pay it again and give
  // 60 + 70 + 70.
  Debts::Pay(debt);
  Restart();
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 70);
  EXPECT_EQ(Debts::Total(), 0);
}

TEST_F(DebtsTest, TheOneDebtThatEarlierVersionsSavedIsStillPaidOnce) {
  CPlayerPrefs::SetInt("owed_diamond_count", 35);
  CPlayerPrefs::Save();
  Restart();
  Debts::Owe("flight", 5);
  CPlayerPrefs::Save();
  // Only the 35 under the old key is credited here; the 5 owed in this run waits for the next
  // start.
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 35);
  Restart();
  EXPECT_EQ(CurrencyManager::DiamondCount(), kStart + 35 + 5);
  EXPECT_FALSE(CPlayerPrefs::HasKey("owed_diamond_count"));
}

}  // namespace
}  // namespace brisvane
