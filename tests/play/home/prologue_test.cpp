/*
 * Plays the opening story and checks its lines, tap hints and music, and what happens when
 * NextButton cuts a scene short. The fixture's constructor launches at level 1 and goes to StoryBg
 * without a transition, so each test begins with the prologue just started.
 */
#include "frame/audio/audio_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "home/notices/tip_controller.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

class PrologueTest : public PlayTest {
 protected:
  PrologueTest() {
    LaunchAtLevel(1);
    SceneNavigator::GoStoryBg(TransitionType::None);
    WaitForScene("StoryBg");
  }

  void WaitToRead(std::string_view line) {
    WaitUntil([&] { return SeesText(line); }, line);
  }
};

TEST_F(PrologueTest, TellsItsFourScenesAndGoesHome) {
  Tap("NextButton");
  // Back must not leave the prologue: the scenes after it are still expected in their order.
  Back();
  Wait(2.1);
  Shot("prologue_street");
  Tap("NextButton");
  WaitToRead("You were arrested on suspicion of murder.");
  WaitToSee("TapHint");
  Shot("prologue_arrest");
  Tap("NextButton");
  WaitToRead("GUILTY!");
  WaitToSee("TapHint");
  Shot("prologue_court");
  Tap("NextButton");
  WaitToRead("I’m innocent, I didn’t kill my wife!");
  Wait(1);
  Shot("prologue_ride");
  Tap("NextButton");
  Wait(0.3);
  // Read shortly after the last tap and before home is waited for, while the prologue is on its
  // way out.
  EXPECT_FLOAT_EQ(AudioManager::Instance->BackgroundMusic().MainAudio().Volume(), 0.25f);
  WaitForScene("Home");
}

TEST_F(PrologueTest, TheTapHintPulsesBehindWordsThatStayReadable) {
  constexpr double kPulse = 4;
  constexpr double kStep = 0.25;
  Tap("NextButton");
  WaitToSee("TapHint");
  bool glowFadedOut = false;
  // Takes 4 / 0.25 = 16 samples. TapHint must be seen in each, while TapGlow has to be missing
  // from at least one.
  for (double waited = 0; waited < kPulse; waited += kStep) {
    Wait(kStep);
    EXPECT_TRUE(Sees("TapHint")) << waited;
    glowFadedOut |= !Sees("TapGlow");
  }
  EXPECT_TRUE(glowFadedOut) << "the pulse reaches its low point";
  Tap("NextButton");
  EXPECT_FALSE(Sees("TapHint")) << "until the next line is told";
}

TEST_F(PrologueTest, AScenesCutShortLeavesNothingBehindTheNext) {
  // Kept in a handle, since the arrest is examined again after the story has moved past it.
  const Handle<Node> arrest = Stage::Root().Find("Arrest");
  WaitUntil([&] { return arrest->IsActive(); }, "the arrest");
  // Its zoom has two seconds to go, its line is not yet told, and the button just works.
  Wait(1.6);
  Tap("NextButton");
  Wait(3);
  EXPECT_EQ(arrest->Alpha(), 0) << "the arrest went on fading in";
  EXPECT_EQ(arrest->Find<Text>("Saying/Message")->GetText(), "") << "the arrest went on talking";
  EXPECT_FALSE(Sees("TapHint"));
  // A second before the court would invite a tap.
  Tap("NextButton");
  Wait(2);
  EXPECT_FALSE(Sees("TapHint")) << "the court invited a tap while the ride began";
  WaitToRead("I’m innocent, I didn’t kill my wife!");
  WaitToSee("TapHint");
}

// Three taps with no line awaited between them reach home, where the full telling in the first
// test takes five.
TEST_F(PrologueTest, CanBeHurriedThroughInThreeTaps) {
  EXPECT_TRUE(TipController::instance);
  Wait(3.9);
  for (int tap = 0; tap < 3; ++tap) Tap("NextButton");
  WaitForScene("Home");
}

}  // namespace
}  // namespace brisvane
