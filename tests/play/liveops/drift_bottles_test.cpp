/*
 * Plays the drift bottle event as a player does, tapping from the shore's dialog into picking,
 * reading, listing and sending bottles. GoToTheShore launches the game anew and opens that dialog;
 * Pick goes one step further and leaves its result on screen for the test to open or close. What
 * must outlast a launch, such as the list of letters, is checked on a second visit.
 */
#include "engine/net/network.h"
#include "liveops/bottles/message_dialogs.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "story/rules/currency_manager.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

class DriftBottlesPlay : public PlayTest {
 protected:
  static constexpr int kFirstLevel = 15;

  void GoToTheShore() {
    LaunchAtLevel(kFirstLevel);
    Tap("DriftBottleEntry");
    WaitForDialog("DriftBottleInfoDialog");
  }

  // Whether a bottle came up.
  bool Pick(std::string_view button = "PickButton") {
    Tap(button);
    WaitForDialog("ReceiveDriftBottleDialog");
    // The same dialog opens for a catch and for a miss; a catch is told by its button to open the
    // bottle.
    const bool caught = Sees("OpenButton");
    if (!caught) {
      Wait(1);
      Shot("bottle_nothing");
    }
    return caught;
  }
};

TEST_F(DriftBottlesPlay, TheEventStartsAtItsLevelSurvivesARestartAndEndsOnTime) {
  LaunchAtLevel(kFirstLevel - 1);
  EXPECT_FALSE(Sees("DriftBottleEntry"));
  LaunchAtLevel(kFirstLevel);
  EXPECT_TRUE(SeesText("washed ashore"));
  Wait(0.5);
  Shot("bottle_entry");

  // The event runs two days, so one minute is left. The label may have ticked since, and anything
  // from 00:01:00 down to 00:00:50 passes.
  game->SkipClock(2 * kDay - 60);
  GoToTheShore();
  EXPECT_THAT(TextOf("CountDown/Label"), testing::AnyOf("00:01:00", testing::StartsWith("00:00:5")));
  Back();
  EXPECT_FALSE(SeesText("washed ashore"));
  game->SkipClock(60);
  LaunchAtLevel(kFirstLevel);
  EXPECT_FALSE(Sees("DriftBottleEntry"));
}

TEST_F(DriftBottlesPlay, ABottleIsPickedReadListedAndAnswered) {
  GoToTheShore();
  Shot("bottle_shore");
  // A pick may bring nothing, so up to three are tried, as many as are free; || stops at the first
  // catch, whose dialog the next steps need.
  ASSERT_TRUE(Pick() || Pick("FreePickButton") || Pick("FreePickButton"));
  Wait(1);
  Shot("bottle_caught");
  Tap("OpenButton");
  const std::string letter = TextOf("OpenDriftBottleDialog/Message");
  EXPECT_FALSE(letter.empty());
  Shot("bottle_letter");
  Tap("OpenDriftBottleDialog/CloseButton");

  Tap("MyBottleButton");
  Wait(0.1);
  EXPECT_TRUE(SeesText(letter));
  Shot("bottle_list");
  Back();

  Tap("SendButton");
  // Nothing is typed yet, so this send must leave the dialog open.
  Tap("SendDriftBottleDialog/SendButton");
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("SendDriftBottleDialog"));
  Tap("Input");
  game->Type("Send spoons.");
  Shot("bottle_send");
  Network::SetReachable(false);
  Tap("SendDriftBottleDialog/SendButton");
  WaitUntil([] { return SeesText("Send failed, please try again!"); }, "the failure's tip");
  Network::SetReachable(true);
  // Sent again without typing: the text must have outlived the failure.
  Tap("SendDriftBottleDialog/SendButton");
  WaitToSee("ReplyTitle");
  Shot("bottle_reply");
  Tap("OpenButton");
  const std::string reply = TextOf("OpenDriftBottleDialog/Message");
  Back();
  WaitForNoDialog();

  GoToTheShore();
  Tap("MyBottleButton");
  Wait(0.1);
  EXPECT_TRUE(SeesText(letter) && SeesText(reply));
}

TEST_F(DriftBottlesPlay, ThreePicksAreFreeTheFourthCostsAndAFailedOneStaysCounted) {
  GoToTheShore();
  CurrencyManager::AddDiamond(99 - CurrencyManager::DiamondCount());
  // Three free picks leave 99, the fourth takes 50 and leaves 49, too little for a fifth. A miss
  // costs the same as a catch, so Pick's result is ignored.
  for (const int coinsAfter : {99, 99, 99, 49}) {
    Pick();
    EXPECT_EQ(CurrencyManager::DiamondCount(), coinsAfter);
    Tap("ReceiveDriftBottleDialog/CloseButton");
  }
  Shot("bottle_paid");
  Tap("PickButton");
  WaitForDialog("NoEnoughCoinDialog");
  // The refused fifth pick is not counted.
  EXPECT_EQ(DriftBottleManager::GetFreePickOfDay(DriftBottleManager::Today()), 4);

  game->SkipClock(kDay);
  GoToTheShore();
  Network::SetReachable(false);
  Tap("PickButton");
  Wait(5);
  EXPECT_FALSE(IsOpen("LoadingDialog"));
  // The new day gives three free picks again, and the failed one has used one up: 3 - 1 = 2.
  EXPECT_EQ(TextOf("FreeCount/Count"), "2");
}

// Nothing in the game opens this page yet.
TEST_F(DriftBottlesPlay, TheHowToPickPageClosesByItsButton) {
  GoToTheShore();
  PickBottleOpeDialog::ShowDialog();
  Wait(0.6);
  Shot("bottle_how_to_pick");
  Tap("PickBottleDialog/CloseButton");
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("DriftBottleInfoDialog"));
  EXPECT_TRUE(CanTap("PickButton"));
}

TEST_F(DriftBottlesPlay, WithStarsMissingTheSendButtonLeadsToTheLevel) {
  ConfigureHost(R"({"activityConfig": {"details": [{"id": 1, "name": "Bottle", "targets": [{"target": 10}]}],
      "control": {"collection": {"trigger_levels": [15], "activities": [1], "during_time": 600}}}})");
  // The event above asks for 10 stars, so with 2 in hand 8 are missing.
  options.prefs.Set("drift_bottle_stars", 2);
  GoToTheShore();
  EXPECT_EQ(TextOf("Goal"), "You have to collect 8 stars to send a bottle.");
  EXPECT_EQ(TextOf("Board/Progress/Label"), "2/10");
  Tap("SendButton");
  WaitForScene("Synopsis");
}

}  // namespace
}  // namespace brisvane
