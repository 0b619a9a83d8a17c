/*
 * Checks what the shop and the timed offers put before a player, given purchases, visits, coins
 * and elapsed time. Purchases go in through Buy(), time moves by Clock::Skip, and the host's
 * answers switch the product range. The strategy keeps its counters between calls, so the tests
 * read an offer first and record the showing afterwards, as the rotation depends on that order.
 */
#include "commerce/rules/iap_strategy.h"

#include "frame/config/test_helper.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using IapStrategyTest = RulesTest;

// Both calls are needed: a recorded SKU has no effect on the highest price until the player is
// also marked as a buyer.
void Buy(const char* sku, float price) {
  IapStrategy::SetPurchased();
  IapStrategy::RecordPurchasedSKU(sku, price);
}

// Joins the SKUs flagged for display at entry with spaces, in shop order, so one string comparison
// checks both choice and order.
std::string ShownAtEntry() {
  std::string skus;
  for (const PayableUnit& unit : IapStrategy::GetShopOrderList()) {
    if (unit.IsEnterShow) skus += (skus.empty() ? "" : " ") + unit.Sku;
  }
  return skus;
}

TEST_F(IapStrategyTest, TheShopPutsForwardWhatCostsMoreThanWasEverPaid) {
  const std::tuple<bool, float, const char*> cases[] = {
      {false, 0, "big_sale vip_bundle giant_bundle mega_coin_pack large_coin_pack remove_ads"},
      {false, 4.99f,
       "big_sale vip_bundle giant_bundle mega_bundle super_bundle big_bundle mega_coin_pack large_coin_pack "
       "medium_coin_pack remove_ads"},
      {false, 19.99f, "big_sale vip_bundle giant_bundle mega_bundle mega_coin_pack remove_ads"},
      {false, 99.99f, "big_sale vip_bundle giant_bundle remove_ads"},
      {true, 0, "super_large_sale vip_bundle giant_bundle mega_bundle super_bundle"},
      {true, 24.99f, "super_large_sale vip_bundle giant_bundle"},
  };
  for (const auto& [hill, paid, shown] : cases) {
    // Wipes the purchases of the previous case, which would otherwise raise the highest price
    // paid.
    CPlayerPrefs::DeleteAll();
    host->answers["isHill"] = hill;
    if (paid > 0) {
      Buy("something", paid);
      // A cheaper purchase comes last, so the result must follow the highest price, not the
      // latest: 4.99 followed by 0.99 still counts as 4.99.
      Buy("tiny_coin_pack", 0.99f);
    }
    EXPECT_EQ(ShownAtEntry(), shown) << paid;
  }
}

TEST_F(IapStrategyTest, WhatIsOwnedIsNotOfferedAgain) {
  Buy("tiny_coin_pack", 0.99f);
  EXPECT_THAT(ShownAtEntry(), testing::HasSubstr("beginner_bundle"));
  // Owning the variant with the suffix hides the bundle under either name, since the substring
  // would match both.
  Buy("beginner_bundle_2", 0.99f);
  EXPECT_THAT(ShownAtEntry(), testing::Not(testing::HasSubstr("beginner_bundle")));
  // Once ads are removed, remove_ads no longer closes the list. The coin pack bought above is
  // still there, as coins can be bought again.
  host->answers["getRemoveAdsUnlocked"] = true;
  EXPECT_EQ(IapStrategy::GetShopOrderList().back().Sku, "tiny_coin_pack");
}

TEST_F(IapStrategyTest, TheHistorySurvivesDamageAndCountsOnlyForABuyer) {
  CPlayerPrefs::SetString("iap_purchased_sku_list", "[{rubble");
  // The unreadable history is replaced by a fresh list. This entry is kept but gives a highest
  // price of 0 until Buy() marks the player as a buyer.
  IapStrategy::RecordPurchasedSKU("a", 4.99f);
  EXPECT_EQ(IapStrategy::GetHighestPurchasedOrderPrice(), 0);
  Buy("b", 0.99f);
  EXPECT_EQ(CPlayerPrefs::GetString("iap_purchased_sku_list"),
            R"([{"sku":"a","price":4.99},{"sku":"b","price":0.99}])");
  // The limit is inclusive: the highest price is exactly 4.99 and counts as above 4.99.
  EXPECT_TRUE(IapStrategy::IsPurchasedOrderAbovePrice(4.99f));
}

TEST_F(IapStrategyTest, SalesAndOffersTakeTurns) {
  std::string sales, offers;
  for (int visit = 0; visit < 10; ++visit) {
    // Each sale stays for three shop views and each offer for two triggers, then the next takes
    // over, and after the third the first returns.
    sales += IapStrategy::GetFirstOrder().Bouns[0];
    IapStrategy::RecordShopViewCount();
    offers += TestHelper::GetIAPGuidePayableUnit().Title[0];
    IapStrategy::RecordIAPGuideTriggerTimes();
  }
  EXPECT_EQ(sales, "BBBLLLSSSB");
  EXPECT_EQ(offers, "LLEEAALLEE");
  Buy("epic_deal", 19.99f);
  EXPECT_EQ(TestHelper::GetIAPGuidePayableUnit().Sku, "insane_sale");
}

TEST_F(IapStrategyTest, TheOffersWindowIsNotExtendedForTheSameProduct) {
  const PayableUnit offer = TestHelper::GetIAPGuidePayableUnit();
  IapStrategy::RecordIAPGuideEndTime(offer.LimitTime, offer);
  IapStrategy::SetCurrentGuideIap(offer);
  // Leaves 61 seconds of the hour. Recording the same product again must not start a new hour, so
  // the clock still shows 00:01:01.
  Clock::Skip(kHour - 61);
  IapStrategy::RecordIAPGuideEndTime(offer.LimitTime, offer);
  EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), "00:01:01");
  // With no time left the window is closed; the last second does not count as inside.
  Clock::Skip(61);
  EXPECT_FALSE(IapStrategy::IsInIAPGuideShowTime());

  // A limit of 0 gives two days, and the hours run past 24 instead of turning into days.
  IapStrategy::RecordIAPGuideEndTime(0, offer);
  EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), "48:00:00");
  IapStrategy::ResetIAPGuideEndTime();
  EXPECT_EQ(IapStrategy::GetIAPGuideTimeLeft(), "00:00:00");
}

TEST_F(IapStrategyTest, HomeOffersEverySecondDayToAPlayerShortOfCoins) {
  GameData::CurrentLevel = 17;
  EXPECT_FALSE(IapStrategy::ShowShowHomeHillGuide());
  GameData::CurrentLevel = 18;
  CurrencyManager::AddDiamond(241);
  EXPECT_FALSE(IapStrategy::ShowShowHomeHillGuide());
  // One diamond decides: with it the player is not short enough, without it the offer appears.
  CurrencyManager::SubDiamond(1);
  EXPECT_TRUE(IapStrategy::ShowShowHomeHillGuide());

  IapStrategy::RecordHomeHillGuideTime();
  // One day after the showing is too early, two days are enough.
  for (const bool due : {false, true}) {
    Clock::Skip(kDay);
    EXPECT_EQ(IapStrategy::ShowShowHomeHillGuide(), due);
  }
}

TEST_F(IapStrategyTest, LevelsOfferFourTimesUntilThePlayerStaysAwayForADay) {
  GameData::CurrentLevel = 17;
  // Plays the given number of levels at 15 minutes each and returns those where an offer came up.
  // A showing is recorded in both ways, as the later checks need the last level and the total.
  const auto playLevels = [](int count) {
    std::vector<int> offeredAt;
    while (count-- > 0) {
      ++GameData::CurrentLevel;
      Clock::Skip(15 * 60);
      IapStrategy::AddPlayedLevelDay();
      if (!IapStrategy::ShouldShowHillGuide()) continue;
      offeredAt.push_back(GameData::CurrentLevel);
      IapStrategy::RecordHillShow();
      IapStrategy::AddHillShowTimes();
    }
    return offeredAt;
  };
  IapStrategy::ArrivalDoor();
  // Levels 18 to 29 are played. Offers come on every second one and stop after four, so 27 and 29
  // get none.
  EXPECT_THAT(playLevels(12), ElementsAre(19, 21, 23, 25));
  // Forty hours pass, but no single absence lasts a day, so the four offers are not renewed.
  for (int day = 0; day < 2; ++day) {
    Clock::Skip(20 * kHour);
    IapStrategy::ArrivalDoor();
  }
  EXPECT_THAT(playLevels(1), testing::IsEmpty());
  Clock::Skip(kDay);
  IapStrategy::ArrivalDoor();
  // After a full day away the offers start again, on the second of levels 31 and 32.
  EXPECT_THAT(playLevels(2), ElementsAre(32));
  Clock::Skip(kHour);
  EXPECT_FALSE(IapStrategy::ShouldShowHillGuide()) << "not twice on one level";
  EXPECT_EQ(IapStrategy::GetHillShowTimesTotal(), 5);
}

}  // namespace

}  // namespace brisvane
