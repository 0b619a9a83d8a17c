/*
 * Plays the piggy bank, filled by won levels, and the elephant bank, filled by extra words, from
 * seeded savings through purchase to payout. Buying and paying are separate steps: Buy() stops at
 * the hammer, and the coins come with Claim(), on leaving the dialog or at the next launch.
 * Payouts are measured by Gained() against startCoins, so that baseline has to be taken after any
 * coins that should not count.
 */
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/operation_event_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

using Banks = OperationEventManager;

class BanksPlay : public BoardTest {
 protected:
  static constexpr int kLevel = 11;

  void LaunchWithSavings(int piggy, int elephant) {
    options.prefs.Set(OpePrefKeys::BANK_COINS, piggy);
    options.prefs.Set(Banks::ELEPHANT_BANK_COINS, elephant);
    LaunchAtLevel(kLevel);
    startCoins = CurrencyManager::DiamondCount();
  }

  // Wins a level and taps the piggy bank on its clear page, once the level's coins are in.
  void OpenPig() {
    // Worked out before the win, which raises the balance: 1500 saved and 30 for the level give
    // 1530, and a full bank stays at its maximum.
    const int savings =
        std::min(Banks::GetBankCoins() + Banks::GetBankRewardByFloor(), Banks::BANK_MAX_COINS);
    EnterLevel();
    WaitForBoard();
    WinLevel();
    WaitForDialog("LevelClearDialog");
    WaitUntil([savings] { return Banks::GetBankCoins() == savings; }, "the level's coins");
    Wait(1);
    // Taken again here so that coins paid for the level itself are not counted as the bank's.
    startCoins = CurrencyManager::DiamondCount();
    Tap("LevelClearDialog/PigBank");
    WaitForDialog("PigBankDialog");
  }

  void OpenElephant() {
    EnterLevel();
    WaitForBoard();
    Tap("ExtraButton");
    WaitForDialog("ElephantBankDialog");
  }

  // Serves whichever bank dialog is open, and returns while the hammer is showing, before anything
  // is paid.
  void Buy() {
    Tap("BuyButton");
    Tap("PurchaseSheet/AcceptButton");
    WaitToSee("Hammer/Head");
  }

  void Claim() {
    WaitUntil([] { return SeesText("is broken!"); }, "the bank to break");
    Wait(0.3);
    Shot(OpenDialogs().back() + "_broken");
    // The purchase alone must pay nothing; the same button, tapped again, now collects.
    EXPECT_EQ(Gained(), 0);
    Tap("BuyButton");
    Wait(3);
  }

  // A word from the board's tiles that is not the answer.
  static std::string ExtraWord() {
    const std::string answer = BoardState()["answer"].AsString();
    std::string tiles = Tiles();
    do {
      const std::string word = tiles.substr(0, answer.size());
      if (word != answer && GameData::ContainsWord(word)) return word;
      // Reversing the unused tail skips arrangements that differ only there: for a two-letter
      // answer, abcd becomes abdc, whose next permutation is acbd, a new prefix.
      std::reverse(tiles.begin() + std::ssize(answer), tiles.end());
    } while (std::ranges::next_permutation(tiles).found);
    throw std::runtime_error("the level has no extra word");
  }

  // Sends the store's outcome straight to the listeners, so a test can have an answer arrive
  // without a purchase sheet.
  static void Announce(const char* outcome, const PayableUnit& unit) {
    OpeReg::EventDispatcher.DispatchEventWith(outcome, unit, std::string());
  }

  int Gained() const { return CurrencyManager::DiamondCount() - startCoins; }

  int startCoins = 0;
};

TEST_F(BanksPlay, AWonLevelFillsThePigWhichIsBoughtAndClaimed) {
  // The win adds 30, which brings the pig to 1500.
  LaunchWithSavings(1470, 0);
  EnterLevel();
  WaitForBoard();
  WinLevel();
  WaitForDialog("LevelClearDialog");
  WaitToSee("PigBank");
  Wait(1.2);
  Shot("pig_widget");
  WaitUntil([] { return Banks::GetBankCoins() == 1500; }, "the level's coins");
  Wait(3);
  EXPECT_EQ(Sight().Find("PigBank/Pig")->image, "Evt/Pg/pg3");

  startCoins = CurrencyManager::DiamondCount();
  Tap("LevelClearDialog/PigBank");
  Buy();
  Wait(0.6);
  Shot("pig_hammer");
  Claim();
  EXPECT_EQ(Gained(), 1500);
  EXPECT_EQ(TextOf("BankCount"), "0");
}

TEST_F(BanksPlay, AFullPigShowsItselfFullAndTakesNoMoreCoins) {
  LaunchWithSavings(Banks::BANK_MAX_COINS, 0);
  EnterLevel();
  WaitForBoard();
  WinLevel();
  WaitToSee("LevelClearDialog/PigBank");
  Wait(3);
  EXPECT_TRUE(Sees("PigBank/FullFlag"));
  EXPECT_FALSE(Sees("PigBank/BankCount"));
  Tap("NextLevelButton");
  WaitForBoard();
  EXPECT_EQ(Banks::GetBankCoins(), Banks::BANK_MAX_COINS);
}

TEST_F(BanksPlay, AnExtraWordFillsTheElephantWhichIsBoughtAndClaimed) {
  // The extra word adds 10 to the elephant, and the pig's 500 must stay out of the payout.
  LaunchWithSavings(500, 990);
  EnterLevel();
  WaitForBoard();
  Guess(ExtraWord());
  WaitUntil([] { return Banks::GetElephantBankCoins() == 1000; }, "the word's coins");
  Tap("ExtraButton");
  Tap("ElephantBankDialog/ExtraWordsButton");
  WaitForDialog("ExtraWordsDialog");
  // Back must close just the top dialog, since Buy() needs the elephant's still open beneath it.
  Back();
  WaitUntil([] { return !IsOpen("ExtraWordsDialog"); }, "the words to close");
  EXPECT_TRUE(IsOpen("ElephantBankDialog"));
  Buy();
  Claim();
  EXPECT_EQ(Gained(), 1000);
  EXPECT_EQ(Banks::GetElephantBankCoins(), 0);
}

TEST_F(BanksPlay, BelowItsThresholdABankOnlyExplains) {
  // One coin short: 1469 and 30 make 1499, while 1500 can be bought.
  LaunchWithSavings(1469, 0);
  OpenPig();
  Tap("BuyButton");
  Wait(1);
  EXPECT_EQ(TextOf("TipsDialog/Message"), Banks::pigBankTips[0]);
  Shot("pig_tip");
  Wait(1.5);
  Tap("PigBankDialog/CloseButton");
  WaitUntil([] { return !IsOpen("PigBankDialog"); }, "the bank to close");
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("LevelClearDialog"));
  EXPECT_EQ(Banks::GetBankCoins(), 1499);
}

TEST_F(BanksPlay, ABoughtBankPaysOnceByEveryWayOut) {
  // The last way out relaunches the game with the purchase still unclaimed.
  const Action waysOut[] = {[&] { Tap("PigBankDialog/CloseButton"); }, [&] { Back(); },
                            [&] { SceneNavigator::GoHome("test"); }, [&] { LaunchAtLevel(kLevel); }};
  for (const Action& leave : waysOut) {
    LaunchWithSavings(1500, 1000);
    OpenPig();
    Buy();
    leave();
    Wait(4);
    EXPECT_EQ(Gained(), 1530);
    // A plain relaunch keeps startCoins, so a second payout would show up here as more than 1530.
    LaunchAtLevel(kLevel);
    EXPECT_EQ(Gained(), 1530);
    EXPECT_EQ(Banks::GetBankCoins(), 0);
    EXPECT_EQ(Banks::GetElephantBankCoins(), 1000);
  }
}

TEST_F(BanksPlay, SavingsArePaidAfterACrashOrALateAnswerFromTheStore) {
  LaunchWithSavings(1500, 1200);
  // Leaves the pig bought but unpaid, which the next launch settles; no level is won, so it pays
  // 1500 without the 30.
  Banks::MarkBought(Bank::Piggy);
  LaunchAtLevel(kLevel);
  EXPECT_EQ(Gained(), 1500);
  // The elephant's payment arrives with no dialog open and adds its 1200 to the 1500.
  Announce(OpeEventName::PAYMENT_SUCCEED, Banks::GetElephantBankSkuByBankCoins());
  Wait(3);
  EXPECT_EQ(Gained(), 2700);
}

TEST_F(BanksPlay, OnlyItsOwnPaymentMovesABankAndAFailedOneChangesNothing) {
  LaunchWithSavings(500, 2000);
  OpenElephant();
  // Neither outcome for another product may pay out or disturb the open bank.
  for (const char* outcome : {OpeEventName::PAYMENT_SUCCEED, OpeEventName::PAYMENT_FAILED}) {
    Announce(outcome, PayableUnit::Create("coin_1", 0.99f));
  }
  Wait(3);
  EXPECT_EQ(TextOf("Desc"), Banks::elephantBankTitle[2]);
  Shot("elephant_full");

  Tap("BuyButton");
  Tap("PurchaseSheet/CancelButton");
  WaitToSee("PurchaseError");
  Wait(1);
  Shot("elephant_canceled");
  // After the failed purchase this button closes the dialog, with the savings kept.
  Tap("BuyButton");
  WaitForNoDialog();
  EXPECT_EQ(Gained(), 0);
  EXPECT_EQ(Banks::GetElephantBankCoins(), 2000);
}

}  // namespace
}  // namespace brisvane
