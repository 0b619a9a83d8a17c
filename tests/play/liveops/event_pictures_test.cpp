#include "frame/dialogs/cache_manager.h"
#include "liveops/rules/web_image_cache_manager.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

// The shipped events name pictures on the game's server. Level 12 starts a battle, 27 a wheel show,
// and 15 the bottles.
class EventPicturesPlay : public PlayTest {
 protected:
  static constexpr const char* kBattlePicture = "media/events/yard_brawl.png";

  void OpenTheBattle() {
    LaunchAtLevel(12);
    Tap("WordDiceEventEntry");
    WaitForDialog("WordDiceEventInfoDialog");
  }
};

TEST_F(EventPicturesPlay, TheBattleShowsItsOwnPicture) {
  OpenTheBattle();
  WaitToSee("WordDiceEventInfoDialog/TitleImage");
  EXPECT_FALSE(Sees("WordDiceEventInfoDialog/TitleDefault"));
  Wait(1);
  Shot("event_battle");
}

TEST_F(EventPicturesPlay, TheWheelShowsItsOwnPicture) {
  LaunchAtLevel(27);
  Tap("WheelEventEntry");
  WaitForDialog("WheelInfoDialog");
  WaitUntil([] { return !Sees("WheelInfoDialog/Logo"); }, "the show's picture");
  EXPECT_TRUE(Sees("WheelInfoDialog/WebLogo"));
  Wait(1);
  Shot("event_wheel");
}

TEST_F(EventPicturesPlay, AnEventWithoutAPictureKeepsTheBuiltInOne) {
  ConfigureHost(R"({"activityConfig": {
      "details": [{"id": 101, "name": "WordDice", "picture": "", "topic": "Yard Brawl", "target_type": "win",
                   "targets": [{"target": 1, "coin": 50, "star": 0}]}],
      "control": {"battle": {"trigger_levels": [12], "activities": [101], "during_time": 86400,
                             "entry_pos": [1], "popup": 1}}}})");
  OpenTheBattle();
  Wait(2);
  EXPECT_TRUE(Sees("WordDiceEventInfoDialog/TitleDefault"));
  EXPECT_FALSE(Sees("WordDiceEventInfoDialog/TitleImage"));
}

// A level ahead, so that the popup opens with its picture in place.
TEST_F(EventPicturesPlay, TheLevelBeforeAnEventFetchesItsPictureAndReadiesItsDialog) {
  LaunchAtLevel(11);
  WaitUntil([] { return WebImageCacheManager::GetLocalCacheUrl(kBattlePicture).has_value(); },
            "the battle's picture on disk");
  EXPECT_NE(CacheManager::GetOpeDialogTemplate("WordDiceEventInfoDialog"), nullptr);
}

// From the second bottle event on, the shore takes the event's own look: the first runs two days from
// level 15, and level 35 starts the next.
TEST_F(EventPicturesPlay, ALaterBottleEventBringsItsOwnShore) {
  for (const int level : {15, 35}) {
    LaunchAtLevel(level);
    Tap("DriftBottleEntry");
    WaitForDialog("DriftBottleInfoDialog");
    Wait(2);
    EXPECT_EQ(Sees("DriftBottleInfoDialog/WebBg"), level == 35) << level;
    Shot(fmt::format("event_bottles_{}", level));
    game->SkipClock(3 * kDay);
  }
}

}  // namespace
}  // namespace brisvane
