/*
 * Wins levels and checks the page that follows: its gift, coins, advertisement, diary and the way
 * to the next level. Win brings a test to the page of a given level and ContinueTo goes on from it
 * to the level named. Balances are read before the action under test and compared afterwards,
 * often after a long wait, so that a second payment would show. Several tests also compare the
 * calls made to the host.
 */
#include "frame/storage/pref_keys.h"
#include "liveops/rules/operation_event_manager.h"
#include "play/home/story_road.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

using LevelClearTest = StoryRoad;

TEST_F(LevelClearTest, AVideoPaysOnceHoweverThePageIsLeft) {
  for (const std::string_view way : {"by itself", "continue", "back"}) {
    SCOPED_TRACE(way);
    // A boost up to day 30 still covers the level won here, so the page shows its boost text.
    options.prefs.Set(PrefKeys::BOOST_UNTIL_DAY, 30);
    Win(30);
    // Read after the win, so that only the video's reward counts.
    const int coins = CurrencyManager::DiamondCount();
    Wait(2);
    EXPECT_EQ(TextOf("Today/Number"), "30");
    EXPECT_EQ(TextOf("CoinText"), "+35");
    EXPECT_EQ(TextOf("Gift/Reminder"), "CLAIM");
    EXPECT_TRUE(Sees("BoostText"));
    if (way == "back") Shot("level_clear");
    Tap("WatchVideoButton");
    WaitForDialog("AddDiamondsAnimate_2");
    if (way == "by itself") {
      // The page closes by itself between 6.1 and 6.5 seconds after the coins start to fly.
      Wait(6.1);
      EXPECT_TRUE(IsOpen("LevelClearDialog"));
      Wait(0.4);
      EXPECT_FALSE(IsOpen("LevelClearDialog"));
    }
    if (way == "continue") Tap("NextLevelButton");
    if (way == "back") {
      Back();
      Back();
    }
    // Outlasts the page's own timer, which must neither pay again nor change the scene after the
    // page was left by hand.
    Wait(8);
    EXPECT_FALSE(IsOpen("LevelClearDialog"));
    EXPECT_EQ(Stage::SceneName(), way == "back" ? "Home" : "Synopsis");
    EXPECT_EQ(CurrencyManager::DiamondCount(), coins + 35);
  }
}

TEST_F(LevelClearTest, ASkippedVideoPaysNothing) {
  Win(30);
  const int coins = CurrencyManager::DiamondCount();
  Tap("WatchVideoButton");
  Tap("AdPlacard/SkipButton");
  Wait(8);
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins);
  ContinueTo(31);
}

TEST_F(LevelClearTest, ThePigGetsItsCoinsOnceWhetherOrNotTheyWereSeenToFly) {
  LaunchAtLevel(31);
  // Read before the win, because the page pays the pig.
  const int savings = OperationEventManager::GetBankCoins();
  Win(31);
  Wait(6);
  EXPECT_EQ(OperationEventManager::GetBankCoins(), savings + 30);
  ContinueTo(32);
  // Already paid while the page was open, so continuing adds nothing.
  EXPECT_EQ(OperationEventManager::GetBankCoins(), savings + 30);

  WinLevel();
  // Leaves without waiting for the coins to fly; the second thirty must be paid all the same.
  Back();
  WaitForScene("Home");
  EXPECT_EQ(OperationEventManager::GetBankCoins(), savings + 60);
}

TEST_F(LevelClearTest, AnInterstitialComesOnlyWhereNoGiftIsOffered) {
  HearBehaviour();
  // The page of level 33 has no gift, so the advertisement comes; level 42 has one, so none may
  // follow.
  Win(33);
  EXPECT_FALSE(Sees("WatchVideoButton"));
  WaitToSee("AdPlacard/SkipButton");
  ExpectHostCalls({R"("level_clear","inters_show","False")", "Finish_interstitial_ad_show"});

  Win(42);
  Wait(2);
  EXPECT_TRUE(Sees("WatchVideoButton"));
  EXPECT_FALSE(Sees("AdPlacard/SkipButton"));
  Shot("level_clear_gift");
}

TEST_F(LevelClearTest, TheLastLevelSaysSoAndTheStoryStaysPlayable) {
  Win(1200);
  WaitToSee("NextLevelButton/Label");
  EXPECT_EQ(TextOf("NextLevelButton/Label"), "ALL LEVELS CLEARED");
  // There is no level after 1200, so continuing plays it again.
  ContinueTo(1200);
}

TEST_F(LevelClearTest, ACoinGiftPaysThirtyAndMovesOnThreeSecondsLater) {
  options.seed = 5;  // The coin gift.
  HearBehaviour();
  Win(42);
  WaitToSee("WatchVideoButton");
  EXPECT_EQ(TextOf("Gift/Reminder"), "CLAIM");
  EXPECT_EQ(TextOf("CoinText"), "+30");
  // Read before the tap, as the reward may be paid as soon as the video ends.
  const int coins = CurrencyManager::DiamondCount();
  Tap("WatchVideoButton");
  WaitForDialog("AddDiamondsAnimate_2");
  ExpectHostCalls({R"("level_clear","click_adbtn","Coin_25")", "Finish_double_click",
                   R"("level_clear","ad_rewarded","Coin_25")", "reward_clk"});
  // Brackets the three seconds: still open after 2.8, closed by 3.2.
  Wait(2.8);
  EXPECT_TRUE(IsOpen("LevelClearDialog"));
  Wait(0.4);
  EXPECT_FALSE(IsOpen("LevelClearDialog"));
  WaitForBoard();
  EXPECT_EQ(Board().CurrentLevelVo(), GameData::GetLevelInfoByOrder(43));
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins + 30);
  EXPECT_EQ(pages->count, 1);
}

TEST_F(LevelClearTest, ThePageTellsTheHostWhatWasShownAndTapped) {
  HearBehaviour();
  Win(42);
  WaitToSee("NextLevelButton");
  // The last two patterns stop at the opening quote of the third argument, so they match whichever
  // gift is offered.
  ExpectHostCalls({"Finish_show", R"("level_clear","show_adbtn",")", R"("level_clear","adbtn_fill",")"});
  Tap("LevelClearDialog/ShopButton");
  WaitForDialog("ShopDialog");
  // Winning level 42 has made 43 the current level, and that is the number reported.
  ExpectHostCalls({"Finish_head_coin", R"("level_clear","click_shop","43")"});
  Back();
  ContinueTo(43);
  ExpectHostCalls({"Finish_continue", R"("level_clear","click_next","False")"});
  EXPECT_THAT(sounds->Take(), testing::IsSupersetOf({"Sound/LevelClear", "Sound/Button"}));
}

TEST_F(LevelClearTest, CoinsBoughtInThePagesShopLeadBackToThePage) {
  Win(42);
  WaitToSee("NextLevelButton");
  const int coins = CurrencyManager::DiamondCount();
  Tap("LevelClearDialog/ShopButton");
  WaitForDialog("ShopDialog");
  Tap("large_coin_pack/BuyButton");
  Tap("PurchaseSheet/AcceptButton");
  WaitUntil([&] { return CurrencyManager::DiamondCount() == coins + 6240; }, "the coins");
  // The shop is closed only after the coin animation is over, so the tap is not meant for a
  // covered button.
  WaitUntil([] { return !IsOpen("AddDiamondsAnimate_2"); }, "the coins to land");
  Tap("ShopDialog/CloseButton");
  Wait(1);
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("LevelClearDialog"));
  Shot("level_clear_after_shop");
  ContinueTo(43);
}

TEST_F(LevelClearTest, EachDiaryPageCountsItsDayInTallyMarks) {
  // Marks start afresh every ten days: bundles of five, then single marks.
  const auto tally = [](std::string_view page) {
    std::string marks;
    // Children that are not active are marks the day does not use.
    for (const Node* group : Stage::Root().Find(fmt::format("{}/Tally", page))->Children())
      if (group->IsActive()) marks += group->Name() == "Bundle" ? 'V' : 'I';
    return marks;
  };
  // Day 30 is the tenth of its ten, so it shows two bundles and not an empty page; day 31 starts
  // again at one. Day 47 is the seventh: one bundle and two marks.
  for (const auto& [level, yesterday, today] :
       {std::tuple{30, "VIIII", "VV"}, {31, "VV", "I"}, {47, "VI", "VII"}}) {
    SCOPED_TRACE(level);
    Win(level);
    WaitForDialog("LevelClearDialog");
    EXPECT_EQ(tally("Lastday"), yesterday);
    EXPECT_EQ(tally("Today"), today);
  }
  Wait(2);
  Shot("level_clear_tally");
}

}  // namespace
}  // namespace brisvane
