/*
 * Plays small controllers written as JSON on a puppet and checks positions, rotations, pictures
 * and raised events at chosen moments. Cast builds the puppet and records events and sounds in one
 * list, in the order they come. The expected numbers follow from key times and easing, so changing
 * a wait or a key means working them out again. The last test covers controllers with mistakes,
 * which are both listed and logged.
 */
#include "support/engine_test.h"

#include "engine/core/rest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class AnimatorTest : public EngineTest {
 protected:
  void Cast(const std::string& controller, bool rests = false) {
    animator = Build(R"({"children": [{"name": "Hero", "use": "Puppets/Otis", "pos": [50, 0]}],
        "Animator": {"rests": )" +
                     std::string(rests ? "true" : "false") + R"(, "controller": )" + controller + "}}")
                   ->Get<Animator>();
    // An event is heard as its name and number run together: "Done 7" as "Done7", and one without
    // a number as "Start0".
    animator->raised.Add(animator.Get(), [this](const std::string& name, int value) {
      heard.push_back(name + std::to_string(value));
    });
    Animator::SetSoundPlayer([this](const std::string& name) { heard.push_back(name); });
  }
  float X() const { return animator->Find("Hero")->Position().x; }
  float Arm() const { return animator->Find("ArmFar")->Rotation(); }
  std::string Face() const { return animator->Find<Image>("Face")->GetPicture()->Name(); }

  static constexpr float kArmAtRest = 14;
  Handle<Animator> animator;
  std::vector<std::string> heard;
};

TEST_F(AnimatorTest, KeysEaseJumpAndWaitForTheirTime) {
  // The last key, at 4, sets the length, over which the alpha list is spread: at 1.5 seconds it is
  // 1 - 1.5 / 4 = 0.625. The null key at 1 holds Hero at its starting x of 50 until then.
  Cast(R"({"default": "Go", "Go": {"ease": "Linear", ".": {"scale": [-1, 1], "alpha": [1, 0]},
      "Hero": {"x": {"1": null, "2": 150, "3 InQuad": 250, "4 Jump": 0}},
      "Shadow": {"active": {"1.5": false}, "color": {"0": "#000", "3": "#ff0000"}},
      "Hero/Face": {"picture": {"1.5": "head_happy"}}}})");
  EXPECT_EQ(animator->GetNode().Scale(), Vec2(-1, 1));
  Wait(0.5);
  EXPECT_EQ(X(), 50);
  EXPECT_EQ(Face(), "Art/cast/otis/head_calm");
  Wait(1);
  EXPECT_EQ(Face(), "Art/cast/otis/head_happy");
  EXPECT_FALSE(animator->Find("Shadow")->IsActive());
  // Halfway from black to red, at 1.5 of 3 seconds.
  EXPECT_NEAR(animator->Find<Image>("Shadow")->GetColor().r, 0.5, 0.001);
  EXPECT_NEAR(animator->GetNode().Alpha(), 0.625, 0.001);
  // Read at 1.5, 2.5, 3.5 and 4.5 seconds. Linear from 50 to 150 gives 100; InQuad from 150 to 250
  // gives 150 + 100 * 0.25 = 175; the jump holds 250 until second 4 and then gives 0.
  for (const float x : {100.f, 175.f, 250.f, 0.f}) {
    EXPECT_NEAR(X(), x, 0.01);
    Wait(1);
  }
  EXPECT_FALSE(animator->IsPlaying());
}

TEST_F(AnimatorTest, ASharedCyclePlaysWithinItsWindowWithItsSounds) {
  Content::Override("Clips/Test", R"({"Wave": {"length": 1, "loop": true, "ease": "Linear",
      "ArmFar": {"rotation+": [0, 40, 0]}, "Face": {"picture": ["head_talk", "head_sly"]},
      "sounds": {"0": "Dig"}, "events": {"1": "Inner"}}})");
  Cast(
      R"({"default": "Scene", "Scene": {"play": [{"clip": "Clips/Test:Wave", "on": "Hero", "from": 1, "to": 3}],
      "Face": {"picture": "head_worried"}, "ArmFar": {"rotation": {"2": 100}}, "events": {"4": "Done 7"}}})");
  // The waits add up to 0.5, 1.25, 2.5 and 3.5 seconds. Inside the window from 1 to 3, the wave
  // adds 20 at a quarter of its cycle and 40 at half, the latter on top of the scene's own 100.
  // Outside it the scene's arm and face show alone.
  const std::tuple<double, float, const char*> moments[] = {
      {0.5, kArmAtRest, "worried"}, {0.75, kArmAtRest + 20, "talk"}, {1.25, 140, "sly"}, {1, 100, "worried"}};
  for (const auto& [wait, arm, face] : moments) {
    Wait(wait);
    EXPECT_NEAR(Arm(), arm, 0.01);
    EXPECT_THAT(Face(), testing::EndsWith(face));
  }
  Wait(1);
  // The sound plays in both rounds of the window, but the shared clip's own event "Inner" is not
  // raised.
  EXPECT_THAT(heard, ElementsAre("Dig", "Dig", "Done7"));
}

TEST_F(AnimatorTest, ALoopRaisesItsEventsEveryRoundAndLeavesNoTrace) {
  Cast(R"({"Enter": {"Hero": {"x": {"0": 0, "1": 300}}, "next": "Wave"}, "Still": {},
      "Wave": {"loop": true, "ArmFar": {"rotation+": [0, 40, 0]}, "events": {"0": "Start", "1": "End 2"}}})");
  animator->Play("Enter");
  Wait(1);
  EXPECT_EQ(animator->State(), "Wave");
  // One step of 2.5 seconds crosses two round ends, and the events of each round still come in
  // order. It stops at half of the third round, where the arm is 40 above rest.
  App::Step(2.5f);
  EXPECT_THAT(heard, ElementsAre("Start0", "End2", "Start0", "End2", "Start0"));
  EXPECT_NEAR(Arm(), kArmAtRest + 40, 0.01);
  animator->Play("Still");
  // The relative rotation goes with the state that added it, while the x that "Enter" set stays.
  EXPECT_EQ(Arm(), kArmAtRest);
  EXPECT_EQ(X(), 300);
}

// A decoration left alone goes on until its other tracks are done and its loop ends a cycle, holds
// there, and takes up its cycle again on a touch; any other loop never rests.
TEST_F(AnimatorTest, ADecorationSettlesAtTheEndOfACycleOnceLeftAloneAndWakesOnATouch) {
  const std::string scene = R"({"default": "Idle", "Idle": {"length": 600, "loop": true, "ease": "Linear",
      "play": [{"clip": "Clips/Test:Wave", "on": "Hero"}], "Hero": {"x": {"0": 50, "30": 350}}}})";
  for (const bool rests : {false, true}) {
    // Each round needs a fresh start, and so its own override and cast. The resting decoration
    // comes second, so it is the one left for the tap after the loop.
    Restart();
    Content::Override("Clips/Test", R"({"Wave": {"length": 1, "loop": true, "ease": "Linear",
        "ArmFar": {"rotation+": [0, 40, 0]}}})");
    Cast(scene, rests);
    // The three waits end at 0.25, 0.5 and 0.75 of a one-second cycle, where a running wave adds
    // 20, 40 and 20. A decoration at rest adds nothing at the last two.
    Wait(Rest::kAfterSeconds + 0.25);
    EXPECT_NEAR(Arm(), kArmAtRest + 20, 0.01) << "the cycle under way goes on";
    Wait(10.25);
    EXPECT_NEAR(X(), 350, 0.01) << "the walk is not cut short";
    EXPECT_NEAR(Arm(), rests ? kArmAtRest : kArmAtRest + 40, 0.01);
    Wait(5.25);
    EXPECT_NEAR(Arm(), rests ? kArmAtRest : kArmAtRest + 20, 0.01);
  }
  Tap(Vec2(0, 0));
  Wait(0.25);
  // The wave turns 80 degrees a second, so a tolerance of 3 allows for about 0.04 seconds of delay
  // in waking.
  EXPECT_NEAR(Arm(), kArmAtRest + 20, 3) << "woken, it starts a cycle where it held";
}

TEST_F(AnimatorTest, RelativeKeysDoNotDriftWhenReplayed) {
  Cast(R"({"Nudge": {"Hero": {"x+": {"0": 0, "1": 10}}}})");
  // The first play is cut off halfway and the others finish. Each counts from the original x of
  // 50, so the end is 60 however often it is replayed.
  for (const double wait : {0.5, 2.0, 2.0}) {
    animator->Play("Nudge");
    Wait(wait);
  }
  EXPECT_EQ(X(), 60);
}

TEST_F(AnimatorTest, AnEventMayChangeTheControllerOrDestroyTheNode) {
  Content::Override("Clips/Other", R"({"default": "Bye", "Bye": {"events": {"0.5": "Bye"}}})");
  // "Swap" replaces the controller while the events of this moment are being raised, so "Never" is
  // dropped. The new controller's "Bye" follows 0.5 seconds later and destroys the node, after
  // which the handle tests false.
  Cast(R"({"default": "A", "A": {"events": {"1": ["Swap", "Never"]}, "next": "A"}})");
  animator->On("Swap", animator.Get(), [this](int) { animator->SetController("Clips/Other"); });
  animator->On("Bye", animator.Get(), [this](int) { animator->GetNode().Destroy(); });
  Wait(2);
  EXPECT_THAT(heard, ElementsAre("Swap0", "Bye0"));
  EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, HoldsWhileDisabledAndStartsAfreshWhenShownAgain) {
  Cast(R"({"default": "Go", "Go": {"Hero": {"x": {"0": 0, "4 Linear": 400}}}})");
  animator->SetSpeed(2);
  for (const bool enabled : {true, false, true}) {
    animator->SetEnabled(enabled);
    Wait(0.5);
  }
  // Enabled for two half seconds at double speed, the clip has reached second 2 of 4, so x is 200;
  // the disabled half second does not count.
  EXPECT_NEAR(X(), 200, 0.01);
  // Unlike disabling, hiding the node loses the place, and the default state starts again from 0.
  animator->SetActive(false);
  animator->SetActive(true);
  EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, ListsWhatAControllerGetsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"Villain": {"x": 1}})", "A: no node Villain"},
      {R"({"Face": {"picture": "head_bored"}})", "no picture Art/cast/otis/head_bored"},
      {R"({"Hero": {"fill": 1}})", "no property fill"},
      {R"({"Hero": {"x": {"1 Wobbly": 1}}})", "1 Wobbly"},
      {R"({"Hero": {"x": [1, 2, 3]}})", "length"},
      {R"({"sounds": {"0": "Silence"}})", "no sound Silence"},
      {R"({"length": 1, "events": {"2": "Late"}})", "within the clip"},
      {R"({"next": "B"})", "no next state B"},
      {R"({"play": [{"clip": "A"}]})", "plays itself"},
      {R"({"play": [{"clip": "B"}]})", "A > B: no such state"},
  };
  for (const auto& [clip, problem] : cases) {
    // Each clip becomes state "A" of its own controller. It must give exactly one problem, and
    // playing it must log the same text as an error.
    Cast(std::string(R"({"A": )") + clip + "}");
    EXPECT_THAT(animator->Problems(), ElementsAre(testing::HasSubstr(problem)));
    animator->Play("A");
    ExpectError(problem);
  }
}

}  // namespace
}  // namespace engine
