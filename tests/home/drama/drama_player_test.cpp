/*
 * Plays dramas from a small made-up configuration on a little node tree and records the value of
 * each step the player reports as complete. DramaManager turns the configuration into steps,
 * DramaPlayer applies them to nodes, and events in the hero's animations drive the completions.
 * Time moves through Wait, so the order and moment of each completion can be checked.
 */
#include "home/drama/drama_player.h"

#include "engine/animation/animator.h"
#include "home/rules/drama_manager.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kDramas[] = R"({
  "self_defined": {"hero": ["Tick"]},
  "configs": [
    {"scene": "attic", "refs": {"hero": "Room/Hero"}, "default": [{"target": "Lamp", "value": "false"}], "dramas": [
      {"tag": "Chain", "steps": [
        {"target": "Ghost", "value": "true", "trigger_complete": true},
        {"target": "$hero", "value": "Tick", "animated": true, "trigger_complete": true, "skip_to": "Later",
         "next": [{"target": "Lamp", "value": "TRUE", "trigger_complete": true,
                   "next": [{"target": "Room", "value": "false"}]}]}]},
      {"tag": "Own", "reset": false, "steps": [
        {"target": "$hero", "value": "Tick", "animated": true, "trigger_complete": true},
        {"target": "$hero", "value": "Bow", "animated": true, "trigger_complete": true}]},
      {"tag": "Broken", "steps": [
        {"target": "$hero", "value": "Fly", "animated": true}, {"target": "Lamp", "value": "true"}]}]},
    {"scene": "cellar", "dramas": [{"tag": "Own"}]}]})";

class DramaPlayerTest : public EngineTest {
 protected:
  DramaPlayerTest() {
    Content::Override("Configs/dramas", kDramas);
    // The event comes at 0.5, 1.5 and 2.5 seconds, since the clip lasts one second and loops. The
    // 2 names the report that completes the step, counted from zero, so completion falls at 2.5
    // seconds.
    Content::Override("AnimationControllers/hero",
                      R"({"Tick": {"length": 1, "loop": true, "events": {"0.5": "OnDramaStepComplete 2"}}})");
    // Bow is defined under hero_Own alone, so the drama tagged Own depends on this second
    // controller being found.
    Content::Override("AnimationControllers/hero_Own",
                      R"({"Bow": {"events": {"1": "OnDramaStepComplete 0"}}})");
    DramaManager::Init();
    view = Build(R"({"children": [{"name": "Lamp", "active": false},
      {"name": "Room", "children": [{"name": "Hero", "active": false, "Animator": {}, "DramaCallback": {}}]}]})");
    player =
        DramaPlayer(view.Get(), view, [this](const DramaStepVO& step) { completed.push_back(step.Value); });
  }

  // The tag must exist: the lookup gives an empty result for an unknown one, and it is
  // dereferenced here unchecked.
  void Play(std::string_view tag) { player.PlayDramas(DramaManager::GetDramaVoByTag(tag)->Steps); }

  Handle<Node> view;
  DramaPlayer player;
  std::vector<std::string> completed;
};

TEST_F(DramaPlayerTest, LooksUpTheFirstDramaOfATagAndEachScenesDefault) {
  // Four tagged dramas plus one default for each of the two scenes make six.
  EXPECT_EQ(DramaManager::DramaListVo().DramaCount, 6);
  EXPECT_EQ(DramaManager::GetDramaVoByTag("Own")->Scene, "attic");
  EXPECT_FALSE(DramaManager::GetDramaVoByTag("Own")->ShouldReset);
  EXPECT_TRUE(DramaManager::GetDramaVoByTag("Chain")->ShouldReset);
  EXPECT_FALSE(DramaManager::GetDefaultDramaVo("attic")->ShouldReset);
  EXPECT_THAT(DramaManager::GetDefaultDramaVo("cellar")->Steps, IsEmpty());
  EXPECT_FALSE(DramaManager::GetDramaVoByTag("own"));
  EXPECT_FALSE(DramaManager::GetDramaBySidestoryLevel(7, true));
}

TEST_F(DramaPlayerTest, AStepCompletesOnceAtTheReportItNamesAndStartsItsNextStepsFirst) {
  Play("Chain");
  // Two reports have come by now, at 0.5 and 1.5 seconds, and the step waits for the third.
  Wait(2.4);
  EXPECT_THAT(completed, IsEmpty());
  Wait(5);
  // The lamp step is started by the hero's completion and finishes at once, so it is recorded
  // before Tick. The clip goes on looping, yet Tick appears once. Ghost is not in the tree and
  // leaves no entry.
  EXPECT_THAT(completed, ElementsAre("TRUE", "Tick"));
  EXPECT_TRUE(view->Find("Lamp")->IsActive());
  EXPECT_TRUE(view->Find("Room")->IsActive()) << "a plain step has no next steps";

  player.ResetScene("attic");
  EXPECT_FALSE(view->Find("Lamp")->IsActive());
}

// Five seconds would be enough for Tick's third report at 2.5 seconds, but Bow has taken over the
// same node by then.
TEST_F(DramaPlayerTest, OfTwoStepsOnOneNodeOnlyTheLaterCompletes) {
  Play("Own");
  Wait(5);
  EXPECT_THAT(completed, ElementsAre("Bow"));
}

TEST_F(DramaPlayerTest, AMissingStateIsToldToTheHostAndTheRestGoesOn) {
  player.onStateFailed = [this](const DramaStepVO& step) { completed.push_back("no " + step.Value); };
  Play("Broken");
  // The lamp step does not ask for a completion report, so the failure is the sole entry.
  EXPECT_THAT(completed, ElementsAre("no Fly"));
  EXPECT_TRUE(view->Find("Lamp")->IsActive());
}

}  // namespace
}  // namespace brisvane
