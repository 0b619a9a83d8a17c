#include "frame/base/flex_fsm.h"
#include "frame/base/singleton.h"
#include "frame/helpers/collection_helper.h"
#include "frame/helpers/engine_util.h"
#include "frame/helpers/flight_paths.h"
#include "frame/helpers/geo_util.h"
#include "frame/helpers/random_util.h"
#include "frame/helpers/string_util.h"
#include "frame/spring/spring_action.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using HelperTest = EngineTest;

TEST_F(HelperTest, TheExchangeSortHasItsOwnOrderOfTies) {
  std::vector<std::string> scores{"5a", "5b", "7c", "7d", "3e"};
  CollectionHelper::mOrderByDescending(scores, [](const std::string& score) { return score[0]; });
  EXPECT_THAT(scores, ElementsAre("7c", "7d", "5a", "5b", "3e"));
  scores = {"5a", "5b", "7c"};
  CollectionHelper::mOrderByDescending(scores, [](const std::string& score) { return score[0]; });
  EXPECT_THAT(scores, ElementsAre("7c", "5b", "5a"));
}

TEST_F(HelperTest, AShuffleReachesEveryOrderOfTheTailOnly) {
  std::set<std::string> orders;
  for (int round = 0; round < 200; ++round) {
    std::string letters = "ABCD";
    CollectionHelper::Shuffle(letters, 1);
    orders.insert(letters);
  }
  EXPECT_THAT(orders, ElementsAre("ABCD", "ABDC", "ACBD", "ACDB", "ADBC", "ADCB"));
}

TEST_F(HelperTest, PicksAndSearchesKeepToTheirRanges) {
  const std::vector<int> numbers{10, 20, 30};
  int index = 0;
  EXPECT_EQ(RandomUtil::GetRandomItem(numbers, index, {0, 1}), 30);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(RandomUtil::GetRandomItem(numbers, index, {0, 1, 2, 3}), 0);
  EXPECT_EQ(index, -1);
  EXPECT_THROW(RandomUtil::GetRandomItem(numbers, {0, 1, 2}), std::out_of_range);

  const auto isLarge = [](int number) { return number > 10; };
  EXPECT_EQ(CollectionHelper::Find(numbers, isLarge), 20);
  EXPECT_THAT(CollectionHelper::FindAll(numbers, isLarge), ElementsAre(20, 30));
  EXPECT_EQ(CollectionHelper::FindIndex(numbers, 3, 0, isLarge), -1);
  EXPECT_THROW(CollectionHelper::FindIndex(numbers, 0, 4, isLarge), std::out_of_range);
  EXPECT_EQ(CollectionHelper::MinElement(numbers, [](int a, int b) { return a / 25 - b / 25; }), 10);
  EXPECT_EQ(CollectionHelper::GetRandomKey(std::map<int, int>{{1, 2}}), 2);
}

TEST_F(HelperTest, TextsAndColours) {
  EXPECT_EQ(StringUtil::UniquedLength("balloon"), "balon");
  EXPECT_THAT(StringUtil::Split(",a,", ','), ElementsAre("", "a", ""));
  EXPECT_FALSE(StringUtil::ParseInt("12x") || StringUtil::ParseInt("99999999999"));
  EXPECT_EQ(EngineUtil::GetReContent(" ab "), std::string("b\0", 2));
  EXPECT_EQ(Core::Extensions::ColorExtension::ToColor("no colour"), kWhite);

  const auto image = Build(R"({"Image": {}})")->Get<Image>();
  EngineUtil::SetColor(image, "Red");
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
  EngineUtil::SetColor(image, "#00ff0080");
  EngineUtil::SetColor(image, "00ff00");
  EXPECT_EQ(image->GetColor(), Color::FromHex("#00ff0080"));
  EXPECT_EQ(Core::Extensions::ColorExtension::ToColor(0x80ff4000, true), Color::FromHex("#ff400080"));
}

TEST_F(HelperTest, CurvesPassThroughTheirPoints) {
  const auto coins = GetMovePath::GetCoinsMovePath({0, 0}, {400, 0}, ParticleMoveType::RightUp);
  EXPECT_EQ(coins.size(), 100u);
  EXPECT_GT(coins[0].y, 0);
  EXPECT_EQ(coins[50], Vec2(400, 0));

  const auto smooth = PathGenerator::GetSmoothPoints({{0, 0}, {1, 2}, {4, 0}}, 20);
  ASSERT_EQ(smooth.size(), 100u);
  EXPECT_EQ(smooth[49], Vec2(1, 2));
  EXPECT_EQ(smooth[99], Vec2(4, 0));
  const auto loop = PathGenerator::PathControlPointGenerator({{0, 0}, {1, 0}, {1, 1}, {0, 0}});
  EXPECT_EQ(loop.front(), Vec2(1, 1));
  EXPECT_EQ(loop.back(), Vec2(1, 0));

  EXPECT_TRUE(GeoUtil::Overlaps(*Build(R"({"size": 200})"), *Build(R"({"size": 200, "pos": [200, 0]})")));
  EXPECT_FALSE(GeoUtil::Overlaps(*Build(R"({"size": 200})"), *Build(R"({"size": 200, "pos": [0, 201]})")));
}

TEST_F(HelperTest, ASingletonMakesItselfOnce) {
  struct Lamp : Singleton<Lamp> {};
  EXPECT_EQ(&Lamp::Prepare(), &Lamp::Prepare());
  EXPECT_EQ(Lamp::Prepare().GetNode().Name(), "Lamp");
}

TEST_F(HelperTest, TheStateMachineLeavesOneStateBeforeItEntersTheNext) {
  enum class Door { Open, Shut };
  enum class Other { First };
  struct Noted : FSM::FlexState<std::string> {
    void OnEnter() override { *fsm->Context += fmt::format("+{}", StateId.value); }
    void OnExit() override { *fsm->Context += fmt::format("-{}", StateId.value); }
    void OnUpdate(float) override { ChangeState(Door::Shut); }
  };
  FSM::FlexFSM<std::string> machine("");
  machine.AddState(Door::Open, std::make_shared<Noted>()).AddState(Door::Shut, std::make_shared<Noted>());
  try {
    machine.AddState(Door::Shut, std::make_shared<Noted>());
    ADD_FAILURE() << "a state was added twice";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "State 'Shut' has already added!");
  }
  machine.ChangeState(Door::Open);
  machine.ChangeState(Other::First);
  machine.Update(1);
  EXPECT_EQ(machine.Context, "+0");
  machine.IsActive = true;
  machine.Update(1);
  EXPECT_EQ(machine.Context, "+0-0+1");
  machine.Dispose();
  EXPECT_THROW(machine.IsCurrentState(Door::Shut), std::logic_error);
}

TEST_F(HelperTest, ASpringWakesOnceOvershootsAndRestsExactlyOnItsEnd) {
  EXPECT_FLOAT_EQ(SpringConfig::DEFAULT.tension, 230.2f);
  EXPECT_FLOAT_EQ(SpringConfig::DEFAULT.friction, 22);
  EXPECT_NEAR(SpringConfig::FromBouncinessAndSpeed(8, 12).tension, 342.1f, 0.1f);

  SpringAction& action = *Build(R"({"SpringAction": {}})")->Get<SpringAction>();
  std::string notices;
  std::vector<float> values;
  action.OnActivate = [&](Spring&) { notices += "wake "; };
  action.OnAtRest = [&](Spring&) { notices += "rest"; };
  action.OnUpdate = [&](Spring& spring) { values.push_back(spring.GetCurrentValue()); };
  action.SetCurrentAndEndValue(0, 1, true);
  Wait(5);
  EXPECT_EQ(notices, "wake rest");
  // A damping ratio of 0.324 overshoots by 34 percent.
  EXPECT_NEAR(std::ranges::max(values), 1.34f, 0.01f);
  EXPECT_EQ(values.back(), 1);
}

}  // namespace
}  // namespace brisvane
