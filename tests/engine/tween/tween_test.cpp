/*
 * Plays tweens and sequences on real nodes and checks their values, timing, order of callbacks and
 * endings, then checks the easing functions and curves by number. The fixture gives a node to
 * move, a separate owner to play on, and a list in which callbacks leave notes. Time moves through
 * Wait, Frames or App::Step, at 60 frames a second, so expected positions can be worked out from
 * the elapsed time. The easing tests need no engine and call the functions directly.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  Action Note(std::string what) {
    return [this, what] { notes.push_back(what); };
  }
  // Linear, so that the position is simply the share of time passed.
  Tween SlideTo(float x, float seconds) { return MoveXTo(node, x, seconds).With(Ease::Linear); }
  float X() const { return node->Position().x; }

  // Target and owner are two nodes, so a test can lose one and keep the other.
  Handle<Node> node = Stage::Root().AddChild("Node");
  Handle<Node> owner = Stage::Root().AddChild("Owner");
  std::vector<std::string> notes;
};

// After the delay, half of the move has passed at 1 s; the default easing gives 1 - 0.5² = 0.75,
// hence 75. The whole takes 1.5 s, or 90 frames: it still plays after 60 + 29 and ends on the next
// one.
TEST_F(TweenTest, EasesOutByDefaultAndCompletesOnceOnTime) {
  const Tween tween = MoveXTo(node, 100, 1).Delay(0.5f).OnComplete(Note("done")).Play(owner);
  Wait(1);
  EXPECT_NEAR(X(), 75, 0.01);
  Frames(29);
  EXPECT_TRUE(tween.IsPlaying());
  Frames();
  EXPECT_EQ(X(), 100);
  EXPECT_FALSE(tween.IsPlaying());
  Wait(1);
  EXPECT_THAT(notes, ElementsAre("done"));
}

// The inner tween has no length but is made during a step, so it has to wait for the next frame.
// Likewise Play does not complete the outer one at once.
TEST_F(TweenTest, NothingCompletesInTheCallOrTheStepThatMadeIt) {
  Sequence()
      .Call([this] { SlideTo(5, 0).OnComplete(Note("inner")).Play(owner); })
      .OnComplete(Note("outer"))
      .Play(owner);
  EXPECT_TRUE(notes.empty());
  Frames();
  EXPECT_THAT(notes, ElementsAre("outer"));
  Frames();
  EXPECT_THAT(notes, ElementsAre("outer", "inner"));
}

// Join starts with the last appended part, at 1 s, and not with the inserted fade. Its 2 s end at
// 3, and the interval makes 3.5. At 1.5 s x is halfway from 100 to 300, which shows that the
// second slide read its start late, and y is a quarter of 10.
TEST_F(TweenTest, PartsReadTheirStartWhenTheyStart) {
  const Tween tween = Sequence()
                          .Append(SlideTo(100, 1))
                          .Append(Sequence().Append(SlideTo(300, 1)))
                          .Insert(0, FadeTo(node, 0, 0.5f))
                          .Join(MoveYTo(node, 10, 2).With(Ease::Linear))
                          .Interval(0.5f)
                          .Play(owner);
  EXPECT_EQ(tween.Duration(), 3.5f);
  Wait(1.5);
  EXPECT_NEAR(X(), 200, 0.01);
  EXPECT_NEAR(node->Position().y, 2.5, 0.01);
  EXPECT_EQ(node->Alpha(), 0);
}

TEST_F(TweenTest, OneLongFrameKeepsEveryCallInOrder) {
  Sequence()
      .Call(Note("a"))
      .Interval(0.2f)
      .Call(Note("c"))
      .InsertCall(0.1f, Note("b"))
      .Loops(2)
      .OnComplete(Note("end"))
      .Play(owner);
  // A single step of 5 s covers both rounds of 0.2 s. No call may be skipped, and "b" comes before
  // "c" by its time although it was added later.
  App::Step(5);
  EXPECT_THAT(notes, ElementsAre("a", "b", "c", "a", "b", "c", "end"));
}

// At 1.25 s the second round is a quarter done: from 0 again that is 25, on the way back 75, and
// counting on from 100 it is 125.
TEST_F(TweenTest, LoopsOfTweensAndOfSequences) {
  const std::tuple<Loop, float, float> cases[] = {
      {Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}};
  const auto step = [&](float x, float seconds) { return MoveBy(node, {x, 0}, seconds).With(Ease::Linear); };
  for (const auto& [loop, inSecondRound, atEnd] : cases) {
    // One move of 100 and two moves of 50 in a sequence must loop alike.
    for (const Tween& tween : {step(100, 1), Sequence().Append(step(50, 0.5f)).Append(step(50, 0.5f))}) {
      node->SetX(0);
      tween.Loops(2, loop).Play(owner);
      Wait(1.25);
      EXPECT_NEAR(X(), inSecondRound, 0.01);
      Wait(1);
      EXPECT_EQ(X(), atEnd);
    }
  }
}

// A round lasts 1.5 s. At 30.5 s twenty rounds are over and the next is in its interval, so the
// fade must be undone already. At 31.25 s the slide is 0.25 s into its part, at the turning point
// of 80.
TEST_F(TweenTest, EachRoundPutsLaterPartsBackToTheirStart) {
  Sequence()
      .Interval(1)
      .Append(FadeTo(node, 0, 0.5f))
      .Join(SlideTo(80, 0.25f).Loops(2, Loop::Yoyo))
      .Loops(kForever)
      .Play(owner);
  Wait(30.5);
  EXPECT_EQ(node->Alpha(), 1);
  Wait(0.75);
  EXPECT_NEAR(X(), 80, 0.1);
}

TEST_F(TweenTest, AnEndlessPartKeepsItsSequencePlaying) {
  const Tween tween = Sequence().Append(SlideTo(60, 1).Loops(kForever)).Play(owner);
  Wait(2.5);
  // The endless slide is in the middle of its third round.
  EXPECT_NEAR(X(), 30, 0.01);
  EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
  Clock::SetTimeScale(0);
  SlideTo(100, 0.1f).Play(owner);
  Sequence().Append(FadeTo(node, 0, 0.1f)).Unscaled().Play(owner);
  Wait(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(node->Alpha(), 0);
}

TEST_F(TweenTest, KillingInACallStopsTheRestAndNeverCompletes) {
  Tween tween;
  // Killing a tween that holds nothing must do no harm.
  tween.Kill();
  tween = Sequence()
              .Call([&] { std::exchange(tween, {}).Kill(); })
              .Call(Note("later"))
              .Append(SlideTo(9, 0))
              .OnComplete(Note("done"))
              .Play(owner);
  Frames(2);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ANodeMayDestroyItselfInItsOwnTween) {
  // The node is target and owner at once, and goes while its tween is being stepped.
  Sequence().Call([this] { node->Destroy(); }).Append(SlideTo(100, 1)).OnComplete(Note("done")).Play(node);
  Wait(2);
  EXPECT_FALSE(node);
  EXPECT_TRUE(notes.empty());
}

// The second tween has no length and would complete in the same frame, so it shows that other
// tweens of the deleted owner stop at once too.
TEST_F(TweenTest, AnOwnerDeletedInACallHearsNothingMore) {
  auto mortal = std::make_unique<Mortal>();
  Sequence().Call([&] { mortal.reset(); }).Call(Note("later")).Play(*mortal);
  SlideTo(1, 0).OnComplete(Note("other")).Play(*mortal);
  Frames();
  EXPECT_TRUE(notes.empty());
}

TEST_F(TweenTest, LosingItsTargetEndsATweenButNotItsSequence) {
  // The round that destroys the node has to come last, since the tweens of each round need it.
  for (const Action& lose : {Action([this] { KillTweens(node); }), Action([this] { node->Destroy(); })}) {
    notes.clear();
    SlideTo(100, 1).OnComplete(Note("alone")).Play(owner);
    Sequence()
        .Append(SlideTo(100, 0.5f).OnComplete(Note("part")))
        .Loops(2)
        .OnComplete(Note("sequence"))
        .Play(owner);
    Frames();
    lose();
    Wait(1);
    // Neither the lone tween nor the part completes, as their target was lost. The sequence still
    // runs its full time and completes once after both rounds.
    EXPECT_THAT(notes, ElementsAre("sequence"));
  }
}

TEST_F(TweenTest, AnEndedTweenLetsGoOfWhatItCaptured) {
  const auto captured = std::make_shared<int>();
  const Tween tween = SlideTo(1, 0);
  // The callback holds the tween that holds the callback. Unless the ended tween drops it, the two
  // would keep each other alive, and the captured value with them.
  tween.OnComplete([tween, captured] {}).Play(owner);
  Frames();
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TweenTest, MistakesAreLogged) {
  // Built and thrown away at once, which is reported with the target's name.
  SlideTo(1, 1);
  ExpectError("of Node was built but never played");
  Sequence().Append(SlideTo(1, 1).Play(owner)).Play(owner);
  ExpectError("only once");
  // An exception in one call is logged, and the calls after it still run.
  Sequence().Call([] { throw std::runtime_error("broken"); }).Call(Note("next")).Play(owner);
  Frames();
  ExpectError("broken");
  EXPECT_THAT(notes, ElementsAre("next"));
}

TEST_F(TweenTest, RotatesTheShortestWayOrPastAFullTurn) {
  // 710 degrees points the same way as -10, so the short way to 30 is 40 degrees and halfway reads
  // 10. SpinTo does not shorten: halfway to 720 is 360.
  node->SetRotation(710);
  RotateTo(node, 30, 1).With(Ease::Linear).Play(owner);
  SpinTo(owner, 720, 1).With(Ease::Linear).Play(owner);
  Wait(0.5);
  EXPECT_NEAR(node->Rotation(), 10, 0.01);
  EXPECT_NEAR(owner->Rotation(), 360, 0.01);
}

TEST_F(TweenTest, CardsTurnEdgeOnAndCountsGoInWholeSteps) {
  std::vector<int> counts;
  TurnTo(node, {0, 180}, 1).With(Ease::Linear).Play(owner);
  CountTo(0, 4, 1, [&counts](int count) { counts.push_back(count); }).With(Ease::Linear).Play(owner);
  // At 90 degrees the card is seen from its edge: its x axis shrinks to nothing while y keeps its
  // length.
  Wait(0.5);
  EXPECT_NEAR(glm::length(node->ToCanvas().xAxis), 0, 1e-3);
  EXPECT_NEAR(glm::length(node->ToCanvas().yAxis), 1, 1e-3);
  Wait(0.6);
  EXPECT_NEAR(glm::length(node->ToCanvas().xAxis), 1, 1e-3);
  EXPECT_TRUE(std::ranges::is_sorted(counts));
  // Several frames may report the same count, so repeats are dropped; what remains must not skip a
  // number.
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  EXPECT_THAT(counts, ElementsAre(0, 1, 2, 3, 4));
}

TEST_F(TweenTest, PathsAreFollowedByDistance) {
  // The world path has legs of 1, 0 and 3 units, the repeated point adding nothing. Half of its 4
  // units ends at (1, 1), which is (100, 100) on the canvas; by legs instead of distance it would
  // be elsewhere.
  FollowPath(node, {{1, 0}, {1, 0}, {1, 3}}, 1).With(Ease::Linear).Play(owner);
  FollowLocalPath(owner, {{100, 100}, {200, 0}}, 1, PathShape::Spline).With(Ease::Linear).Play(owner);
  Wait(0.25);
  // The spline bulges above the straight line to its first point, where x and y would be equal.
  EXPECT_GT(owner->Position().y, owner->Position().x + 5);
  Wait(0.25);
  EXPECT_LT(glm::distance(node->Position(), Vec2(100, 100)), 0.1);
  EXPECT_LT(glm::distance(owner->Position(), Vec2(100, 100)), 0.1);
  Wait(0.5);
  EXPECT_EQ(owner->Position(), Vec2(200, 0));
}

TEST_F(TweenTest, ShakesAndPunchesStayInBoundsAndComeHome) {
  node->SetX(50);
  Sequence().Join(ShakePosition(node, 20, 1)).Join(PunchScale(node, {0.5f, 0.5f}, 1, 20, 0)).Play(owner);
  float farthest = 0;
  std::set<float> scales;
  for (int frame = 0; frame < 60; ++frame) {
    Frames();
    farthest = std::max(farthest, glm::distance(node->Position(), Vec2(50, 0)));
    scales.insert(node->Scale().x);
  }
  EXPECT_NEAR(farthest, 20, 0.1);
  EXPECT_NEAR(*scales.begin(), 1, 0.001);
  EXPECT_NEAR(*scales.rbegin(), 1.5, 0.001);
  EXPECT_EQ(node->Position(), Vec2(50, 0));
}

// Three visible letters in 3 s make one a second. The "é" takes two bytes and must not be split;
// opening tags arrive with the letter after them, closing tags with the last letter.
TEST_F(TweenTest, TypingKeepsTagsAndLettersWhole) {
  Text& label = node->Add<Text>();
  TypeText(label, "é<b><color=red>AT</color></b>", 3).Play(owner);
  for (const char* shown : {"é", "é<b><color=red>A", "é<b><color=red>AT</color></b>"}) {
    Wait(1);
    EXPECT_EQ(label.GetText(), shown);
  }
}

TEST(EaseTest, NamedEasesHaveTheirShapes) {
  // The values follow from the formulas, such as 1 - 0.5³ = 0.875 for OutCubic. InExpo is taken at
  // 0 because the bare formula would give 2^-10 there, about 0.001, more than the tolerance
  // allows.
  const std::tuple<const char*, float, float> cases[] = {
      {"Linear", 0.3f, 0.3f},     {"InQuad", 0.5f, 0.25f},
      {"OutCubic", 0.5f, 0.875f}, {"InOutQuart", 0.75f, 0.96875f},
      {"OutBack", 0.5f, 1.0877f}, {"OutBounce", 0.5f, 0.7656f},
      {"InOutSine", 0.5f, 0.5f},  {"InExpo", 0, 0}};
  for (const auto& [name, time, value] : cases)
    EXPECT_NEAR(Eased(EaseNamed(name).value(), time), value, 1e-4) << name;
  EXPECT_FALSE(EaseNamed("OutQuadratic"));
}

TEST(EaseTest, AnElasticSwingsAsHighAsItsOvershootButNoLowerThanItsJump) {
  const auto highest = [](float overshoot) {
    float peak = 0;
    for (float time = 0; time <= 1; time += 0.001f)
      peak = std::max(peak, Eased(Ease::OutElastic, time, overshoot));
    return peak;
  };
  // An overshoot below 1, even a negative one, gives the same curve as none at all.
  for (const float time : {0.05f, 0.3f, 0.7f}) {
    for (const float overshoot : {-3.f, 0.5f})
      EXPECT_FLOAT_EQ(Eased(Ease::OutElastic, time, overshoot), Eased(Ease::OutElastic, time)) << overshoot;
    EXPECT_NEAR(Eased(Ease::OutElastic, time),
                1 - std::exp2(-10 * time) * std::cos(time * 2 * 3.14159265f / 0.3f), 1e-5);
  }
  EXPECT_NEAR(highest(1), 1.37f, 0.01f);
  EXPECT_GT(highest(2), highest(1) + 0.1f);
  // However high it swings, the curve ends exactly at 1.
  EXPECT_EQ(Eased(Ease::OutElastic, 1, 2), 1);
  // Without overshoot OutBack is the same as OutCubic.
  EXPECT_FLOAT_EQ(Eased(Ease::OutBack, 0.5f, 0), 0.875f);
}

TEST(EaseTest, ACurvePassesThroughItsKeysWithoutOvershooting) {
  const Curve curve({{0, 0}, {0.2f, 1.2f}, {1, 1}});
  // The middle key is the highest, so a curve that ran through it at a slope would rise above 1.2
  // beside it. The small excess allows for rounding.
  for (float time = 0; time < 1; time += 0.01f) EXPECT_LE(curve(time), 1.2001f);
  EXPECT_FLOAT_EQ(curve(0.2f), 1.2f);
  // Halfway in time between the keys at 0.2 and 1, the value is halfway between 1.2 and 1.
  EXPECT_FLOAT_EQ(curve(0.6f), 1.1f);
  EXPECT_EQ(curve(1), 1);
}

}  // namespace
}  // namespace engine
