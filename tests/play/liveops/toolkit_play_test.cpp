/*
 * Opens two dialogs of the live events' toolkit straight from code and checks what their buttons,
 * and for the notice the back key, do to the game beneath, down to the clock's speed and the
 * current level.
 */
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_test_info_dialog.h"
#include "liveops/toolkit/ope_toasts.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

class ToolkitPlay : public PlayTest {
 protected:
  static constexpr int kLevel = 15;
};

// The events open this notice when the network fails them.
TEST_F(ToolkitPlay, TheNetworkNoticeHoldsTheBackKeyResumesTheGameAndLeadsHome) {
  LaunchAtLevel(kLevel);
  EnterLevel();
  // Stops the game's time, which must run again after the OK button; without this the check for 1
  // below would prove nothing.
  Clock::SetTimeScale(0);
  NetworkErrorOpeDialog::ShowDialog(true);
  Wait(0.6);
  Back();
  EXPECT_TRUE(IsOpen("NetworkErrorDialog"));
  Shot("network_error");
  Tap("NetworkErrorDialog/OkButton");
  WaitForScene("Home");
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_FALSE(IsOpen("NetworkErrorDialog"));
}

// Nothing in the game opens the developers' page: a developer does.
TEST_F(ToolkitPlay, TheDevelopersPageReportsTheScheduleAndSkipsLevels) {
  LaunchAtLevel(kLevel);
  OpeDialogController::ShowDialog("TestInfoDialog", OpeTestInfoDialogContext());
  WaitToSee("TestInfoDialog/Report");
  Wait(0.6);
  EXPECT_THAT(TextOf("TestInfoDialog/Report"), testing::HasSubstr("Collection: \n HomePage: true"));
  EXPECT_EQ(TextOf("TestInfoDialog/Level"), fmt::format("cur level: {}", kLevel));
  Shot("developers_page");
  // Two taps from level 15 offer level 17, and the go button then takes the player home at that
  // level.
  Tap("TestInfoDialog/UpButton");
  Tap("TestInfoDialog/UpButton");
  EXPECT_EQ(TextOf("TestInfoDialog/SkipTo"), fmt::format("skip to :  {}", kLevel + 2));
  Tap("TestInfoDialog/GoButton");
  WaitForScene("Home");
  EXPECT_FALSE(IsOpen("TestInfoDialog"));
  EXPECT_EQ(GameData::CurrentLevel, kLevel + 2);
}

}  // namespace
}  // namespace brisvane
