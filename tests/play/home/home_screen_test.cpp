/*
 * Checks what the home screen shows at different points of the story, when its modes and offers
 * appear, and what it reports to the host. Each test launches at a chosen level, since the level
 * decides the background, the unlocked modes and the offers due. The offer tests also watch the
 * scene navigator's loading state, and the host test reads the recorded calls after each tap.
 */
#include "engine/core/date_time.h"
#include "frame/host/host.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

using HomeScreenTest = PlayTest;

TEST_F(HomeScreenTest, ShowsTheCellUntilTheEscapeAndThenTheSea) {
  LaunchAtLevel(240);
  EXPECT_EQ(TextOf("PlayButton/Label"), "DAY 240");
  EXPECT_TRUE(Sees("NormalBg/Otis/Face"));
  EXPECT_TRUE(Sees("Tool8")) << "the hand drill";
  EXPECT_FALSE(Sees("Tool7"));
  EXPECT_TRUE(Sees("Rope"));
  EXPECT_FALSE(Sees("Compass"));
  EXPECT_FALSE(Sees("FinishBg/Backdrop"));
  Shot("home");

  LaunchAtLevel(1101);
  EXPECT_TRUE(Sees("FinishBg/Backdrop"));
  EXPECT_FALSE(Sees("NormalBg/Otis/Face"));
  Shot("home_sea");
}

TEST_F(HomeScreenTest, PlayModesUnlockOnceTheirLevelIsWon) {
  // Each pair stands on both sides of a limit: level 10 is won once the current level is 11, and
  // level 30 once it is 31.
  for (const int level : {10, 11, 30, 31}) {
    SCOPED_TRACE(level);
    LaunchAtLevel(level);
    Tap("ChallengeButton");
    Wait(1);
    EXPECT_EQ(CanTap("SideStoryButton"), level > 10);
    EXPECT_EQ(SeesText("Complete level 10 to unlock"), level <= 10);
    EXPECT_EQ(CanTap("DailyButton"), level > 30);
    // Stays locked at all four levels.
    EXPECT_FALSE(CanTap("VoyageButton"));
    if (level == 11) Shot("play_modes");
    Tap("CloseButton");
    WaitForNoDialog();
  }
}

TEST_F(HomeScreenTest, ADueOfferPopsUpOnceAndLeavesItsButton) {
  options.prefs.Set(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, DateTime().ToString());
  LaunchAtLevel(24);
  Wait(1);
  // One second in, the scene still counts as loading and the offer is held back; it is up by two
  // and a half.
  EXPECT_TRUE(SceneNavigator::Instance->IsLoading());
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  Wait(1.5);
  EXPECT_FALSE(SceneNavigator::Instance->IsLoading());
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("IAPGuideDialogNew"));
  Back();
  Wait(1);
  EXPECT_TRUE(CanTap("SpecialOffEntry"));
  Shot("home_entries");

  // Launches again on what the first run stored, so the offer has already been shown and must not
  // return.
  Launch();
  WaitForScene("Home");
  Wait(3);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  Tap("ShopButton");
  WaitForDialog("ShopDialog");
}

TEST_F(HomeScreenTest, ALevelsOfferWaitsUntilTheLevelIsEntered) {
  // The offer of this level must not appear at home, even after three seconds.
  LaunchAtLevel(21);
  Wait(3);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  EnterLevel();
  WaitForDialog("IAPGuideDialogNew");
  Wait(1);
  EXPECT_FALSE(SceneNavigator::Instance->IsLoading());
}

TEST_F(HomeScreenTest, ButtonsAndPausesReachTheHost) {
  ConfigureHost(R"({"userBehaviorLog": true})");
  LaunchAtLevel(5);
  // Taking the calls also empties the record, so each check sees only what came after the one
  // before.
  const auto calls = [] { return Json::Array(Host::TakeCalls()).Dump(); };
  const auto expectCalls = [&](std::initializer_list<std::string_view> expected) {
    const std::string made = calls();
    // Looks for pieces of text in the whole dump, so further calls and any order are accepted.
    for (const std::string_view call : expected)
      EXPECT_NE(made.find(call), made.npos) << call << " in " << made;
  };
  // Drops the calls made during the launch.
  calls();
  game->SetPaused(true);
  game->SetPaused(false);
  expectCalls({"recordCurrentStatus"});

  Tap("SettingsButton");
  WaitForDialog("SettingsDialog");
  expectCalls({R"("home_page","click_setting","")", "Home_head_setting"});
  Back();
  Tap("ShopButton");
  WaitForDialog("ShopDialog");
  expectCalls({R"("home_page","click_shop","")", "Home_head_coins"});
  Back();
  WaitForNoDialog();
  Tap("ChallengeButton");
  WaitForDialog("ChallengeEntranceDialog");
  expectCalls({R"("play_mode_dialog","show","")"});
  Tap("ChallengeEntranceDialog/CloseButton");
  WaitForNoDialog();
  expectCalls({R"("play_mode_dialog","close","")"});
  Back();
  WaitForDialog("QuitGameDialog");
  // This value is JSON inside a JSON string, so its quotes carry backslashes in the dump.
  expectCalls({R"(click_name\":\"back_key)"});
  Back();
  WaitForNoDialog();

  EnterLevel();
  expectCalls({R"("home_page","click_play","")", R"(click_name\":\"click_play)", "Home_start"});
  game->SetPaused(true);
  game->SetPaused(false);
  expectCalls({"recordCurrentStatus"});
}

}  // namespace
}  // namespace brisvane
