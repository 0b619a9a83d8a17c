/*
 * Checks the order in which the engine runs its hooks, frame parts, scene changes and routines,
 * and how ownership and coordinates behave. Probe components and callbacks append strings to one
 * shared list, and a test advances frames and then takes the list, so each expectation covers what
 * happened since the last take. Nodes come from JSON templates through Build, and time moves only
 * when a test calls Frames or App::Step. A test that wants to ignore setup events therefore has to
 * take and drop them before the part it measures.
 */
#include "engine/core/main_queue.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

RunState<std::vector<std::string>> events;

// Leaves an empty list behind, so that two takes in a row never report the same event twice.
std::vector<std::string> TakeEvents() { return std::exchange(*events, {}); }

class Probe : public Component {
 public:
  Action onUpdate;
  Vec2 placeAtCreation;

 private:
  void Note(const char* hook) { events->push_back(GetNode().Name() + "." + hook); }
  // Keeps the position as it was inside the hook; a test can then compare it with the position
  // read later.
  void Created() override {
    Note("Created");
    placeAtCreation = GetNode().Position();
  }
  void Started() override { Note("Started"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }
  void Update() override { RunOnce(onUpdate); }
};
REGISTER_COMPONENT(Probe);

// B begins inactive: it is created together with A, but its Started waits until something
// activates it.
constexpr char kFamily[] =
    R"({"name": "A", "Probe": {}, "children": [{"name": "B", "active": false, "Probe": {}}]})";

// Notes each part of a frame that reaches it.
class FrameProbe : public Component, public PointerListener {
 private:
  void Started() override { events->push_back("start"); }
  void FixedUpdate() override { events->push_back("fixed"); }
  void Update() override { events->push_back("update"); }
  void Destroyed() override { events->push_back("destroyed"); }
  void PointerDown(const Pointer&) override { events->push_back("input"); }
};

using StageTest = EngineTest;

// The component is added after a first frame, so that its "start" falls into the one measured
// step. Everything else is queued before that step in a different order from the one expected,
// which shows that the frame decides the order and not the calls.
TEST_F(StageTest, AFrameRunsItsPartsInOrder) {
  const Handle<Node> node = Build(R"({"size": 200, "blocks": true})");
  Frames();
  node->Add<FrameProbe>();
  // The inner lambda copies the pointer, because `part` is gone by the time the callback runs; the
  // literals it points to last for the whole program.
  const auto note = [](const char* part) { return [part] { events->push_back(part); }; };
  node->Get<FrameProbe>()->Run([&]() -> Routine {
    co_await NextFrame();
    events->push_back("routine");
    co_await EndOfFrame();
    events->push_back("end of frame");
    // Destruction asked for at the end of the frame is still carried out within the same step,
    // hence "destroyed" as the last event.
    node->Destroy();
  });
  NumberTo(0, 1, 1, [](float) {}).OnUpdate(note("tween")).Play(node);
  MainQueue::Post(note("answer"));
  Input::Press(Screen::Viewport().Center());
  App::Step(0.02f);
  EXPECT_THAT(TakeEvents(), ElementsAre("answer", "input", "start", "fixed", "tween", "update", "routine",
                                        "end of frame", "destroyed"));
}

TEST_F(StageTest, HooksRunInTheirOrder) {
  const Handle<Node> a = Build(kFamily);
  EXPECT_THAT(TakeEvents(), ElementsAre("B.Created", "A.Created"));
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("A.Started"));
  // Activation alone does not call Started; the hook comes with the next frame, and Created is not
  // repeated.
  a->Find("B")->SetActive(true);
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("B.Started"));

  a->Destroy();
  // Destroy only marks the node: the handle stays good until the frame has run, and then turns
  // false. The parent's hooks all come before the child's.
  EXPECT_TRUE(a);
  Frames();
  EXPECT_FALSE(a);
  EXPECT_THAT(TakeEvents(), ElementsAre("A.Disabled", "A.Destroyed", "B.Disabled", "B.Destroyed"));
}

TEST_F(StageTest, ATemplateIsLaidOutBeforeItsCreationHooks) {
  const Handle<Node> row = Build(R"({"size": 400, "Row": {}, "children": [
      {"name": "A", "size": 100, "Probe": {}}, {"name": "B", "size": 100, "Probe": {}}]})");
  for (const char* name : {"A", "B"}) {
    const Node& child = *row->Find(name);
    EXPECT_EQ(child.Get<Probe>()->placeAtCreation, child.Position()) << name;
  }
  // Without this check the loop above would also pass if no layout took place and both children
  // sat at the same spot.
  EXPECT_NE(row->Find("A")->Position(), row->Find("B")->Position());
}

TEST_F(StageTest, AnExceptionEndsOneCallbackOnly) {
  bool secondRan = false;
  // Using an empty handle throws. The error is logged, and the other probe still gets its update
  // in the same frame.
  Build(kFamily)->Get<Probe>()->onUpdate = [] { Handle<Node>()->Destroy(); };
  Build(kFamily)->Get<Probe>()->onUpdate = [&] { secondRan = true; };
  Frames();
  EXPECT_TRUE(secondRan);
  ExpectError("missing or gone");
}

TEST_F(StageTest, TheOldSceneGoesBeforeTheNewOneIsMadeAndTakesItsPictures) {
  Content::Override("Scenes/One", R"({"Probe": {}, "Image": {"picture": "Art/icons/coin"}})");
  Content::Override("Scenes/Two", R"({"Probe": {}})");
  const Handle<Node> kept = Build("{}");
  kept->KeepAcrossScenes();
  Stage::LoadScene("One");
  Frames();
  // A weak pointer watches the picture without keeping it loaded, so it expires once the old scene
  // has let go of its last reference.
  const std::weak_ptr<Picture> picture = Picture::Load("Art/icons/coin");
  // Drops the events of scene One's own start, which are not under test here.
  TakeEvents();

  Stage::LoadScene("Two");
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("One.Disabled", "One.Destroyed", "Two.Created", "Two.Started"));
  EXPECT_TRUE(kept);
  EXPECT_TRUE(picture.expired());
}

// Half a second is 30 frames here. With the time scale at 0 the "real" wait ends on frame 30 while
// the "scaled" one stands still; at scale 2 it then needs 15 frames, since 15/60 s × 2 = 0.5 s.
TEST_F(StageTest, RoutinesWaitOnTheirOwnClocks) {
  Probe& host = *Build(kFamily)->Get<Probe>();
  Frames();
  TakeEvents();
  for (const auto& [name, wait] :
       {std::pair("scaled", Seconds(0.5f)), {"real", RealSeconds(0.5f)}, {"frame", NextFrame()}}) {
    // Name and wait are copied into the lambda, since the list they come from is gone when the
    // routine resumes in a later frame.
    host.Run([name = std::string(name), wait = wait]() -> Routine {
      co_await wait;
      events->push_back(name);
    });
  }
  Clock::SetTimeScale(0);
  Frames(29);
  EXPECT_THAT(TakeEvents(), ElementsAre("frame"));
  Frames();
  EXPECT_THAT(TakeEvents(), ElementsAre("real"));
  Clock::SetTimeScale(2);
  Frames(15);
  EXPECT_THAT(TakeEvents(), ElementsAre("scaled"));
}

// Whatever ends the routine from inside its own body, the body runs on to its next co_await and
// stops there: one "x" is added and "too far" is not.
TEST_F(StageTest, ARoutineMayEndItselfInAnyWay) {
  const std::function<void(Probe&)> endings[] = {
      [](Probe& host) { host.GetNode().Destroy(); },
      [](Probe& host) { host.StopRoutines(); },
      [](Probe& host) {
        // Switching off ends the routine for good; switching on again does not revive it.
        host.SetActive(false);
        host.SetActive(true);
      },
  };
  for (const auto& end : endings) {
    Probe& host = *Build(kFamily)->Get<Probe>();
    std::string steps;
    // Forty letters are more than the usual in-place buffer of a std::string, so the text lives on
    // the heap. Reading it after `end` shows that the captures outlast the ending, until the body
    // has suspended.
    const RoutineHandle routine = host.Run([&, letter = std::string(40, 'x')]() -> Routine {
      co_await NextFrame();
      end(host);
      steps += letter[0];
      co_await NextFrame();
      steps += "too far";
    });
    Frames(3);
    EXPECT_EQ(steps, "x");
    EXPECT_FALSE(routine.IsRunning());
  }
}

TEST_F(StageTest, ListenersAndGuardsDieWithTheirOwner) {
  const Handle<Node> owner = Build("{}");
  Signal<> signal;
  signal.Add(owner.Get(), [] { events->push_back("heard"); });
  const Action guarded = owner->Guard([] { events->push_back("called"); });
  owner->Destroy();
  // The destruction takes effect during a frame, so the signal and the guarded action have to be
  // tried after one.
  Frames();
  signal.Emit();
  guarded();
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

// The arm hangs at (-100, -200) from the top right corner. The hand's (50, 0) is doubled to (100,
// 0) and turned by 90 degrees to (0, 100), which puts it at (-100, -100) from the corner, whatever
// the canvas size.
TEST_F(StageTest, PlacesConvertBetweenSpacesAtEveryScreenShape) {
  const Handle<Node> node = Build(R"({"anchor": "fill", "children": [
      {"name": "Arm", "anchor": "top-right", "pos": [-100, -200], "rotation": 90, "scale": 2,
       "children": [{"name": "Hand", "pos": [50, 0]}]}]})")
                                ->Find("Hand");
  // The canvas is 1080 wide in the two narrow windows and grows in height: 1080 × 1050 / 450 =
  // 2520. In the wider ones the height stays 1920 and the width stops at 1440, even for the
  // landscape window.
  const struct {
    Vec2 window, canvas;
  } shapes[] = {{{540, 960}, {1080, 1920}},
                {{450, 1050}, {1080, 2520}},
                {{768, 1024}, {1440, 1920}},
                {{1920, 1080}, {1440, 1920}}};
  for (const auto& [window, canvas] : shapes) {
    Screen::Resize(window);
    EXPECT_LT(glm::distance(Screen::CanvasSize(), canvas), 0.1f);
    const Vec2 expected = (canvas / 2.f - Vec2(100, 100)) / kUnitsPerWorldUnit;
    EXPECT_LT(glm::distance(node->WorldPosition(), expected), 0.001f);
    EXPECT_LT(glm::distance(Screen::PixelToWorld(Screen::WorldToPixel(expected)), expected), 0.001f);
  }
  // The opposite direction: the local position has to be worked out back through the arm's turn
  // and scale.
  node->SetWorldPosition({1, 2});
  EXPECT_LT(glm::distance(node->WorldPosition(), Vec2(1, 2)), 0.001f);
}

}  // namespace
}  // namespace engine
