/*
 * Follows a timed offer from its first dialog to its end, at home and inside a level. The tests
 * move the game clock with SkipClock, then wait a moment so that running frames can bring the
 * labels and the floating button up to date. Clock checks compare prefixes, because real seconds
 * pass between opening and reading. The entry button has a different name in each scene:
 * SpecialOffEntry at home, SpecialOfferEntry on the board.
 */
#include "commerce/offer/iap_guide.h"
#include "commerce/rules/iap_strategy.h"
#include "support/commerce_test.h"

namespace brisvane {
namespace {

constexpr const char* kDialog = "IAPGuideDialogNew";
constexpr int kOfferLevel = 19;

class OfferPlayTest : public CommerceTest {
 protected:
  // The date goes into the launch options in the constructor, so it is in place before a test
  // calls Start.
  OfferPlayTest() { options.prefs.Set(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, DateTime().ToString()); }

  // How often the floating button said, in each of its two ways, that it was shown since the last look.
  static std::string FloatShows() {
    // Both counts must use this one list, because taking the calls starts a new record.
    const std::vector<Json> calls = Host::TakeCalls();
    const auto count = [&calls](std::string_view words) {
      return std::ranges::count_if(
          calls, [&](const Json& call) { return call.Dump().find(words) != std::string::npos; });
    };
    return fmt::format("{} {}", count("iap_float_btn_show"), count(R"("iap_float","show")"));
  }
};

TEST_F(OfferPlayTest, OpensAtHomeCountsDownAndEnds) {
  Start(kOfferLevel);
  WaitForDialog(kDialog);
  RestingShot("offer");
  EXPECT_TRUE(SeesText("Legendary Deal"));
  EXPECT_EQ(TextOf("ContinueButton/Label"), "$29.99");
  // The prefix accepts 00:59:50 to 00:59:59, which leaves up to ten seconds of the hour for
  // opening and the screenshot.
  EXPECT_THAT(TextOf("IAPGuideDialogNew/Time/Label"), testing::StartsWith("00:59:5"));
  Tap("IAPGuideDialogNew/CloseButton");
  EXPECT_EQ(FloatShows(), "1 1");

  game->SkipClock(30 * 60);
  RestingShot("offer_home");
  EXPECT_THAT(TextOf("SpecialOffEntry/Time"), testing::StartsWith("00:29:5"));
  Tap("SpecialOffEntry");
  WaitForDialog(kDialog);
  Back();
  // Opening the dialog again from the button does not count as another trigger.
  EXPECT_EQ(IapStrategy::GetIAPGuideTriggerTimes(), 1);

  // The second half hour, added to the first and the seconds already played, carries the clock
  // past the offer's hour.
  game->SkipClock(30 * 60);
  Wait(0.2);
  EXPECT_FALSE(Sees("SpecialOffEntry"));
}

TEST_F(OfferPlayTest, LeftOpenPastItsEndItShowsNoClock) {
  Start(kOfferLevel);
  WaitToSee("IAPGuideDialogNew/Time/Label");
  game->SkipClock(60 * 60);
  Wait(0.2);
  EXPECT_TRUE(IsOpen(kDialog));
  EXPECT_FALSE(Sees("IAPGuideDialogNew/Time/Label"));
}

TEST_F(OfferPlayTest, BuyingItPaysOnceAndEndsIt) {
  Start(kOfferLevel);
  Tap("IAPGuideDialogNew/CloseButton");
  Tap("SpecialOffEntry");
  Tap("ContinueButton");
  Tap("PurchaseSheet/AcceptButton");
  WaitForNoDialog();
  // The coins, the single success call, the missing button and the closed show time together prove
  // that the purchase both paid and ended the offer.
  EXPECT_EQ(Coins(), kCoins + 20000);
  EXPECT_EQ(CountHostCalls("purchase_success"), 1);
  EXPECT_FALSE(Sees("SpecialOffEntry"));
  EXPECT_FALSE(IapStrategy::IsInIAPGuideShowTime());
}

TEST_F(OfferPlayTest, OpensInALevelAndStaysOnItsButtonBar) {
  Start(21, 1000);
  // Drops the calls made at home, so that the "1 1" below counts the level alone.
  Host::TakeCalls();
  EnterLevel();
  Tap("IAPGuideDialogNew/CloseButton");
  EXPECT_EQ(FloatShows(), "1 1");
  RestingShot("offer_board");
  EXPECT_THAT(TextOf("SpecialOfferEntry/Time"), testing::StartsWith("00:59:"));
  game->SkipClock(10 * 60);
  Wait(0.2);
  EXPECT_THAT(TextOf("SpecialOfferEntry/Time"), testing::StartsWith("00:49:"));
  Tap("SpecialOfferEntry");
  WaitForDialog(kDialog);
}

// Level 21 opens the first sale of an hour, and level 24 the next, in the same level scene.
TEST_F(OfferPlayTest, TheBoardsButtonFollowsTheNextOfferToo) {
  Start(21, 100);
  EnterLevel();
  WaitForDialog(kDialog);
  Tap("IAPGuideDialogNew/CloseButton");
  // A full hour ends the first sale, so the button has to go before the next sale can bring it
  // back.
  game->SkipClock(60 * 60);
  Wait(0.5);
  EXPECT_FALSE(Sees("SpecialOfferEntry"));
  // Wins levels 21, 22 and 23, which leads to level 24 without leaving the scene.
  for (int level = 21; level < 24; ++level) {
    WaitForBoard();
    WinLevel();
    // Past the object upgrade that a level may offer.
    for (int step = 0; step < 40 && !CanTap("LevelClearDialog/NextLevelButton"); ++step) {
      if (CanTap("NoThanksButton")) Tap("NoThanksButton");
      Wait(0.5);
    }
    Tap("LevelClearDialog/NextLevelButton");
    Wait(5);
  }
  WaitForDialog(kDialog);
  Tap("IAPGuideDialogNew/CloseButton");
  game->SkipClock(10 * 60);
  Wait(0.2);
  // A new hour less the ten skipped minutes leaves just under 50, so the button must be reading
  // the second offer's end.
  EXPECT_THAT(TextOf("SpecialOfferEntry/Time"), testing::StartsWith("00:49:"));
}

TEST_F(OfferPlayTest, AnOfferWithoutAMultiplierShowsOneOfItsOwn) {
  Start();
  DialogManager::ShowDialog(
      DialogType::IAPGuideDialogNew,
      IAPGuideDialogNewContext(Scences::Home, PayableUnit::Create("epic_deal", 19.99f)));
  WaitToSee("IAPGuideDialogNew/Off");
  EXPECT_EQ(TextOf("IAPGuideDialogNew/Off"), "150X");
  EXPECT_FALSE(Sees("IAPGuideDialogNew/Hints"));
}

TEST_F(OfferPlayTest, AnOfferOfNothingClosesAtOnce) {
  Start();
  DialogManager::ShowDialog(DialogType::IAPGuideDialogNew, IAPGuideDialogNewContext(Scences::Home, {}));
  WaitForNoDialog();
  // The show event is still sent once, although the dialog closes by itself.
  EXPECT_EQ(CountHostCalls(R"("iap_guide","show")"), 1);
}

TEST_F(OfferPlayTest, APlayerWithCoinsIsLeftInPeace) {
  Start(kOfferLevel, 301);
  // Gives the offer 2.5 s to appear before its absence is judged.
  Wait(2.5);
  EXPECT_FALSE(IsOpen(kDialog));
}

}  // namespace
}  // namespace brisvane
