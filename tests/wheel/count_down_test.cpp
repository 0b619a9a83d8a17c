/*
 * Runs a GameCountDownController on a small node built from JSON, and reads back the node's scale,
 * the ring's fill and the seconds text after set waits.
 */
#include "support/frame_test.h"
#include "wheel/match/game_count_down_controller.h"

namespace brisvane::Wheel {
namespace {

class WheelCountDown : public FrameTest {
 protected:
  WheelCountDown()
      : dial(Build(R"({"scale": 0, "GameCountDownController": {}, "children": [
            {"name": "Fill", "Image": {"fill": "clockwise"}}, {"name": "Seconds", "Text": {}}]})")),
        countDown(*dial->Get<GameCountDownController>()) {}

  float Scale() const { return dial->Scale().x; }
  float Fill() const { return dial->Find<Image>("Fill")->FillAmount(); }

  // Comes before countDown, which the constructor binds to a component of this node: members are
  // initialized in the order they are declared.
  Handle<Node> dial;
  GameCountDownController& countDown;
};

TEST_F(WheelCountDown, AStartOrAStopEndsTheScaleUnderWayAtOnce) {
  countDown.StartCountDown(30, nullptr);
  Wait(0.1);
  EXPECT_GT(Scale(), 0);
  EXPECT_LT(Scale(), 1);
  countDown.StopCountDown();
  EXPECT_EQ(Scale(), 1);
  Wait(0.1);
  EXPECT_LT(Scale(), 1);
  countDown.StartCountDown(30, nullptr);
  EXPECT_EQ(Scale(), 0);
  Wait(0.6);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(WheelCountDown, AResumedCountDownShowsWhatIsLeftOfTheRing) {
  bool timedOut = false;
  countDown.StartCountDown(30, nullptr);
  Wait(10.5);
  const int left = countDown.StopCountDown();
  EXPECT_EQ(left, 20);
  Wait(5);
  // The five stopped seconds cost nothing. With 20 of 30 seconds left the ring resumes at about
  // 0.67; measured against the resumed 20 it would look full.
  countDown.ResumeCountDown(left, [&timedOut] { timedOut = true; });
  Wait(0.05);
  EXPECT_NEAR(Fill(), 20 / 30.f, 0.01f);
  EXPECT_EQ(dial->Find<Text>("Seconds")->GetText(), "20");
  Wait(20);
  EXPECT_TRUE(timedOut);
}

}  // namespace
}  // namespace brisvane::Wheel
