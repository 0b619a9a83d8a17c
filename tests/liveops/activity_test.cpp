/*
 * Feeds the toolkit made-up activity schedules and asks, level by level, which activity runs,
 * where its entry shows and whether it pops up. Configure sets the host's answer, and
 * ActivityHelper reads it and keeps one running activity per type. The last test leaves the
 * shipped schedule in place and plays through 1200 levels of it.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "liveops/live_ops_test.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/web_image_cache_manager.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

using enum ActivityType;

class ActivityTest : public LiveOpsTest {
 protected:
  void Configure(std::string_view control, std::string_view picture = "") {
    // Doubled braces are single ones in the result; the two bare pairs take the picture and the
    // schedule.
    host->answers["getActCfg"] = fmt::format(
        R"({{"details": [{{"id": 1, "name": "Bottle", "picture": "{}"}}, {{"id": 2, "name": "Sale"}},
                         {{"id": 3, "name": "WordDice"}}], "control": {}}})",
        picture, control);
  }

  // 0 for an empty slot.
  static int Trigger(ActivityType type, int level, bool considerOthers = false) {
    ActivityHelper::TryTriggerActivity(type, level, considerOthers);
    const ActivityRef activity = ActivityHelper::GetActivityByType(type);
    return activity ? activity->id : 0;
  }
};

TEST_F(ActivityTest, TriggersGoRoundTheActivitiesAndNeverBack) {
  Configure(R"({"collection": {"trigger_levels": [10, 30, 50], "activities": [1, 2]},
                "guess": {"trigger_levels": [5, 6], "activities": [99]}})");
  // The third trigger level goes back to the first of the two activities. Asking for level 30
  // again does not bring back the second: the slot keeps what it got at 50.
  for (const auto& [level, id] : {std::pair{9, 0}, {10, 1}, {30, 2}, {50, 1}, {30, 1}}) {
    EXPECT_EQ(Trigger(Collection, level), id) << level;
  }
  // Activity 99 is not among the details, and Battle has no schedule, so both slots stay empty.
  EXPECT_EQ(Trigger(Guess, 5), 0);
  EXPECT_EQ(Trigger(Battle, 10), 0);
}

TEST_F(ActivityTest, ARunningActivityKeepsItsSlotAndALaterRunStartsClean) {
  // A tail of 5 matches levels 5, 15 and 25. The 90061 seconds are 25 hours, one minute and one
  // second, and hours are not turned into days.
  Configure(
      R"({"battle": {"trigger_level_tails": [5], "activities": [3], "during_time": 90061, "popup": 1}})");
  EXPECT_TRUE(ActivityHelper::ShouldPopupDialog(Battle, 5));
  ActivityHelper::SetDonePopupDialog(Battle);
  const ActivityRef battle = ActivityHelper::GetActivityByType(Battle);
  EXPECT_EQ(battle->GetLeftTime(), "25:01:01");

  Clock::Skip(100000);
  // Time is up, but the activity holds its slot until its end is clicked, so level 15 starts
  // nothing. The next run at 25 pops up again: the mark that the popup was done went with the old
  // one.
  EXPECT_FALSE(ActivityHelper::ShouldPopupDialog(Battle, 15));
  EXPECT_TRUE(battle->IsOnGoing());
  EXPECT_EQ(battle->GetLeftTime(), "00:00:00");
  battle->SetClickedFinish();
  EXPECT_FALSE(battle->IsOnGoing());

  EXPECT_TRUE(ActivityHelper::ShouldPopupDialog(Battle, 25));
  EXPECT_TRUE(ActivityHelper::GetActivityByType(Battle)->IsOnGoing());
}

TEST_F(ActivityTest, ADiscountShowsWhereConfiguredUntilItIsBought) {
  Configure(
      R"({"discount3": {"trigger_levels": [4], "activities": [2], "during_time": 60, "entry_pos": [2], "popup": 1}})");
  EXPECT_EQ(Trigger(Discount3, 4, true), 0);
  // Entry position 2 is the game page, so the home page shows nothing.
  EXPECT_FALSE(ActivityHelper::ShouldShowEntry(Discount3, 4, EntryPosition::HomePage));
  RestartToolkit();
  EXPECT_TRUE(ActivityHelper::ShouldShowEntry(Discount3, 4, EntryPosition::GamePage, true));
  ActivityHelper::PaySucceedDiscountActivity();
  EXPECT_FALSE(ActivityHelper::ShouldShowEntry(Discount3, 4, EntryPosition::GamePage, true));
  // Buying removes the entry, while a popup is again due at the same level.
  EXPECT_TRUE(ActivityHelper::ShouldPopupDialog(Discount3, 4));
}

TEST_F(ActivityTest, OneGateLevelOpensForGoodAndSeveralOnlyThere) {
  Configure(R"({"pig": {"trigger_levels": [8]}, "elephant": {"trigger_levels": [8, 12]}})");
  // Pig has one level, which works as a threshold: 8, 9 and 100 are open. Elephant has two, and
  // each opens just itself, so 9 is closed between them. LuckySpin is not configured and stays
  // shut.
  for (const int level : {7, 8, 9, 12, 100}) {
    EXPECT_EQ(ActivityHelper::ShouldFuncEnable(PigBank, level), level >= 8);
    EXPECT_EQ(ActivityHelper::ShouldFuncEnable(Elephant, level), level == 8 || level == 12);
    EXPECT_FALSE(ActivityHelper::ShouldFuncEnable(LuckySpin, level));
  }
}

TEST_F(ActivityTest, ABrokenConfigurationIsRetriedAndABrokenSlotIsEmpty) {
  // The stored slot is unreadable and so is the first configuration. Both count as empty, and the
  // same level succeeds once a good answer comes.
  Files::Save(DataFolder::PathOf("collection"), "seaweed");
  host->answers["getActCfg"] = "{broken";
  EXPECT_EQ(Trigger(Collection, 3), 0);
  Configure(R"({"collection": {"trigger_levels": [3], "activities": [1]}})");
  EXPECT_EQ(Trigger(Collection, 3), 1);
}

TEST_F(ActivityTest, ThePictureIsFetchedALevelAhead) {
  LoopbackServer server;
  server.Answer(*Files::Read(Content::FilePath("Art/icons/coin.png")));
  Configure(R"({"collection": {"trigger_levels": [20], "activities": [1]}})", server.Url());
  // The trigger level is 20, so nothing starts at 19, but the picture is already on its way.
  EXPECT_EQ(Trigger(Collection, 19), 0);
  Frames(2);
  EXPECT_TRUE(WebImageCacheManager::GetLocalCacheUrl(server.Url()));
}

TEST_F(ActivityTest, TheShippedScheduleOffersEverythingWithoutClashingPopups) {
  constexpr int kLevels = 1200;
  for (const ActivityType gate : {PigBank, Elephant, DailyChallenge, FreeHint, LuckySpin}) {
    EXPECT_FALSE(ActivityHelper::ShouldFuncEnable(gate, 4));
    EXPECT_TRUE(ActivityHelper::ShouldFuncEnable(gate, kLevels));
  }
  Files::SkipSyncing();
  std::map<ActivityType, std::vector<ActivitySubType>> met;
  for (int level = 1; level <= kLevels; ++level) {
    int started = 0;
    for (const ActivityType type : {Battle, Collection, Discount1, Discount3}) {
      // Nothing else here triggers activities, so this question must also start one that is due.
      if (!ActivityHelper::ShouldShowEntry(type, level, EntryPosition::HomePage)) continue;
      met[type].push_back(ActivityHelper::GetActivityByType(type)->GetSubType());
      // Ends the run at once. Otherwise it would hold its slot and keep later ones from starting.
      ActivityHelper::GetActivityByType(type)->clickedFinish = true;
      ++started;
    }
    // Two starts at one level would put two popups on the same screen.
    ASSERT_LE(started, 1) << level;
  }
  EXPECT_EQ(met.size(), 4u);
  for (const auto& [type, kinds] : met) EXPECT_GT(kinds.size(), 20u);
  for (size_t run = 0; run < met[Battle].size(); ++run) {
    // Battles take turns, beginning with the dice.
    EXPECT_EQ(met[Battle][run], run % 2 == 0 ? ActivitySubType::WordDice : ActivitySubType::Wheel);
  }
}

}  // namespace
}  // namespace brisvane
