/*
 * Samples the wheel's rotation frame by frame and adds up how far it has turned, once for a single
 * spin and once for a loop.
 */
#include "home/level_clear/lucky_spin_button.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

using LuckySpinButtonTest = EngineTest;

// Its wheel starts fast and slows to rest in five seconds; looping, it starts again.
TEST_F(LuckySpinButtonTest, TheWheelComesToRestUnlessItLoops) {
  for (const bool isLoop : {false, true}) {
    const Handle<Node> button = Build(R"({"LuckySpinButton": {}, "children": [{"name": "Wheel"}]})");
    button->Get<LuckySpinButton>()->SetLoop(isLoop);
    const Handle<Node> wheel = button->Find("Wheel");
    float turned = 0;
    float last = wheel->Rotation();
    const auto turn = [&](double seconds) {
      for (int frame = 0; frame < seconds * 60; ++frame) {
        Frames();
        // The angle falls as the wheel turns. Going from 5 past zero to 350 gives 5 - 350 + 360 =
        // 15 degrees. A frame must turn less than a full circle; at 1000 degrees a second it is
        // about 17.
        turned += std::fmod(last - wheel->Rotation() + 360, 360.f);
        last = wheel->Rotation();
      }
    };
    turn(0.5);
    EXPECT_NEAR(turned, 475, 10) << "about 1000 degrees a second, slowing";
    turn(4.4);
    EXPECT_NEAR(turned, 2500, 20);
    const float atRest = turned;
    turn(1);
    EXPECT_EQ(turned > atRest + 400, isLoop);
  }
}

}  // namespace
}  // namespace brisvane
