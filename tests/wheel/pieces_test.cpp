/*
 * Checks parts of the wheel game without playing a match: the mission's stored progress and
 * claims, the robot's choices, and the star flights. The mission tests go through
 * WheelMissionManager and read the preferences it leaves behind, also after a restart. The robot's
 * choices are random, so those tests draw many times and compare the counts within a tolerance.
 * The star tests run frames and compare the times of the callbacks with the clock.
 */
#include <gmock/gmock.h>

#include <map>

#include "liveops/rules/ope_cplayer_prefs.h"
#include "support/frame_test.h"
#include "support/rules_test.h"
#include "support/sound_recorder.h"
#include "wheel/match/star_animation.h"
#include "wheel/rules/ai_config_info.h"
#include "wheel/rules/wheel_mission.h"

namespace brisvane::Wheel {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;

class WheelMissionStore : public RulesTest {
 protected:
  // Looks the mission up at each call, so that a test sees the current one after StartEvent or
  // Restart and not one held from before.
  static WheelMission& Mission() { return *WheelMissionManager::Instance().Mission; }

  // Stages at 3, 6 and 10. The type is pasted into the JSON as it is, so it must not hold quotes
  // or backslashes.
  static void StartEvent(const char* type) {
    const ActivityDetail event(*Json::Parse(fmt::format(
        R"({{"target_type": "{}", "targets": [{{"target": 3, "coin": 10, "star": 1}},
            {{"target": 6, "coin": 20, "star": 2}}, {{"target": 10, "coin": 30, "star": 3}}]}})",
        type)));
    WheelMissionManager::Instance().SetMission(WheelMission::Of(event));
  }
};

TEST_F(WheelMissionStore, AFreshInstallHasNoStagesAndCountsNothing) {
  EXPECT_EQ(Mission().missionType, EWheelMission::win);
  EXPECT_FALSE(Mission().HasStages());
  EXPECT_FALSE(Mission().IsComplete());
  EXPECT_TRUE(Mission().claimRecord.empty());
}

TEST_F(WheelMissionStore, KeepsItsProgressAndClaimsAcrossRunsUntilANewEventReplacesIt) {
  StartEvent("play");
  EXPECT_EQ(OpeCPlayerPrefs::GetString("wheel_mission_stage"), "3,6,10");
  EXPECT_EQ(OpeCPlayerPrefs::GetString("wheel_mission_type"), "play");
  WheelMissionManager::Instance().PushMission(EWheelMission::win, 1);
  EXPECT_EQ(Mission().progress, 0) << "a play mission does not count wins";
  // Six plays pass the targets 3 and 6 but not 10, which makes two stages reached. Stages count
  // from 1, so stage 3 below is the one at 10.
  for (int match = 0; match < 6; ++match) WheelMissionManager::Instance().PushMission(EWheelMission::play, 1);
  EXPECT_EQ(Mission().stage(), 2);
  EXPECT_EQ(Mission().StageAtProgress(), 2);
  EXPECT_EQ(Mission().ToUnReachString(3), "Play 10 matches to get it");
  Mission().RecordClaimReward(2);

  Restart();
  EXPECT_EQ(Mission().progress, 6);
  // The last match added 1, but that amount belongs to the run and starts again at 0, while
  // progress and claims come back from storage.
  EXPECT_EQ(Mission().lastAppend, 0);
  EXPECT_TRUE(Mission().IsClaimStageReward(2));
  EXPECT_THAT(Mission().rewardCoins, ElementsAre(10, 20, 30));

  StartEvent("win");
  // A claim on stage 2 left over from the old event would otherwise make stage 2 of the new one
  // look claimed.
  EXPECT_FALSE(OpeCPlayerPrefs::HasKey("wheel_mission_claimRecord"));
  EXPECT_EQ(Mission().ToUnReachString(1), "Win 3 matches to get it");
}

TEST_F(WheelMissionStore, StopsAtItsTargetAndThenAddsNothing) {
  StartEvent("a kind it does not know");
  EXPECT_EQ(Mission().missionType, EWheelMission::win);
  Mission().progress = 9;
  // The 9 was set straight on the field, so finding it in the preferences shows that adding 0
  // still saves.
  Mission().AddProgress(0);
  EXPECT_EQ(Mission().lastAppend, 0);
  EXPECT_EQ(OpeCPlayerPrefs::GetInt("wheel_mission_progress"), 9) << "a lost match is saved all the same";
  Mission().AddProgress(1);
  EXPECT_TRUE(Mission().IsComplete());
  EXPECT_EQ(Mission().lastAppend, 1);
  // Already at the last target of 10, so the progress stays there and lastAppend falls back from 1
  // to 0.
  Mission().AddProgress(1);
  EXPECT_EQ(Mission().progress, 10);
  EXPECT_EQ(Mission().lastAppend, 0);
}

using WheelRobotChoice = RulesTest;

// Counts how often each letter comes up, with '-' for no letter. A letter that was not drawn has
// no entry, so contains() and size() tell which ones were.
std::map<char, int> Draws(const std::function<std::optional<char>()>& draw, int times) {
  std::map<char, int> counts;
  for (int i = 0; i < times; ++i) ++counts[draw().value_or('-')];
  return counts;
}

TEST_F(WheelRobotChoice, WeighsItsLettersAndFallsBackToAnyWhenNoneWeighs) {
  const AiConfigInfo robot = AiConfigInfo::Parse(*Json::Parse(
      R"({"letters": [{"letter": "B", "weight": 1}, {"letter": "D"}], "vowels": [{"letter": "A", "weight": 3}]})"));
  EXPECT_EQ(robot.LetterInfoDic.at('D').Weight, 0);
  EXPECT_EQ(robot.LetterInfoDic.at('D').Price, 0);
  // A weighs 3 and B weighs 1, so 4000 draws should give about 3000 and 1000. D has no weight in
  // the JSON, reads as 0 and must not come up beside them.
  const auto counts = Draws([&] { return robot.GetRandomLetter("ABD"); }, 4000);
  EXPECT_FALSE(counts.contains('D'));
  EXPECT_NEAR(counts.at('A') / 3000.0, 1, 0.1);
  EXPECT_NEAR(counts.at('B') / 1000.0, 1, 0.1);

  // D weighs 0 and Z is not listed at all, so no letter has any weight and both must still turn
  // up.
  EXPECT_EQ(Draws([&] { return robot.GetRandomLetter("DZ"); }, 400).size(), 2u);
  EXPECT_EQ(robot.GetRandomLetter(""), std::nullopt);
}

TEST_F(WheelRobotChoice, AForcedRightGuessPicksEvenlyAmongThePhrasesLetters) {
  AiConfigInfo robot;
  robot.ForceLetterRight = 1;
  // The phrase holds four different letters, so each should get about 3000 / 4 = 750 draws. A and
  // B stand in it twice and must not count double.
  const auto counts = Draws([&] { return robot.ChooseLetter("ABCDEFGHIJ", "BAD CAB"); }, 3000);
  ASSERT_EQ(counts.size(), 4u);
  for (const char letter : std::string_view("ABCD")) EXPECT_NEAR(counts.at(letter) / 750.0, 1, 0.12);
}

TEST_F(WheelRobotChoice, SolvesOnlyOnceLittleIsHiddenAndByChance) {
  // A SelectSolveRate of 1 takes chance out, which leaves the hidden share to decide: 5 of 10 is
  // 0.5 and not below the limit, 4 of 10 is.
  AiConfigInfo robot{.StartSolveRate = 0.5f, .SelectSolveRate = 1};
  EXPECT_FALSE(robot.WantsToSolve(5, 10)) << "half hidden is not below half";
  EXPECT_TRUE(robot.WantsToSolve(4, 10));
  robot.StartSolveRate = 0;
  EXPECT_FALSE(robot.WantsToSolve(0, 10));
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(AiConfigInfo::RandomResult(0));
}

TEST(WheelStars, ABurstSplitsItsStarsIntoNearlyEqualGroups) {
  // Sorted because the order of the shares does not matter here, only their sizes.
  const auto sorted = [](int stars) {
    std::vector<int> shares = StarAnimation::GetAverageMoney(stars);
    std::ranges::sort(shares, std::greater());
    return shares;
  };
  EXPECT_THAT(sorted(0), ElementsAre());
  EXPECT_THAT(sorted(2), ElementsAre(2));
  EXPECT_THAT(sorted(3), ElementsAre(2, 1));
  EXPECT_THAT(sorted(10), ElementsAre(4, 3, 3));
  // Large bursts are split into 25 groups: 650 / 25 = 26 and 700 / 25 = 28, with nothing left
  // over.
  for (const auto& [stars, share] : {std::pair{650, 26}, {700, 28}}) {
    EXPECT_EQ(sorted(stars).size(), 25u);
    EXPECT_THAT(sorted(stars), Each(Eq(share)));
  }
}

class WheelStarFlight : public FrameTest {};

TEST_F(WheelStarFlight, StarsSetOffOneByOneAtTheirOwnSizeAndLandInTurn) {
  constexpr double kFrame = 1.0 / 60;
  const Handle<Node> canvas = Build("{}");
  SoundRecorder sounds;
  std::vector<double> landings;
  double completed = 0;
  const double start = Clock::Time();
  StarAnimation::Show(
      *canvas, 3, {0, 0}, {8, 0}, [&](int) { landings.push_back(Clock::Time() - start); },
      [&] { completed = Clock::Time() - start; });
  Frames();
  EXPECT_THAT(sounds.Take(), ElementsAre("Sound/wheel_collect_star"));
  // The stars hang under one holder on the canvas, which is gone once the flight completes. Use
  // these pointers only before then.
  const std::vector<Node*> stars = canvas->Children().at(0)->Children();
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_THAT(stars[0]->Scale().x, testing::AllOf(testing::Gt(0.8f), testing::Lt(1.f)))
      << "it shrinks from its own size";
  EXPECT_FALSE(stars[2]->IsActive()) << "it waits unseen for its turn";
  Wait(0.5);
  EXPECT_LT(stars[0]->WorldPosition().y, 0) << "a flight to the right bends down";

  Wait(1.5);
  ASSERT_EQ(landings.size(), 3u);
  // Landings are due at 1, 1.05 and 1.1 seconds, and completion half a second after the last, at
  // 1.6, each within one frame.
  for (size_t i = 0; i < landings.size(); ++i) EXPECT_NEAR(landings[i], 1 + 0.05 * i, kFrame);
  EXPECT_NEAR(completed, 1.6, kFrame);
  EXPECT_TRUE(canvas->Children().empty());
}

TEST_F(WheelStarFlight, ABurstLandsGroupByGroupAndEndsHalfASecondAfterTheLast) {
  const Handle<Node> canvas = Build("{}");
  std::vector<std::pair<double, int>> landings;
  double completed = 0;
  const double start = Clock::Time();
  StarAnimation::ShowSolveFinish(
      *canvas, 10, {0, 0}, {3, 4}, [&](int share) { landings.emplace_back(Clock::Time() - start, share); },
      [&] { completed = Clock::Time() - start; });
  Wait(2);
  ASSERT_EQ(landings.size(), 3u);
  int stars = 0;
  for (size_t i = 0; i < landings.size(); ++i) {
    // Ten stars fly as three groups, due at 1.3, 1.35 and 1.4 seconds. Each landing reports its
    // group's share, and the shares must add up to the ten stars.
    EXPECT_NEAR(landings[i].first, 1.3 + 0.05 * i, 1.0 / 60);
    stars += landings[i].second;
  }
  EXPECT_EQ(stars, 10);
  EXPECT_NEAR(completed, 1.9, 1.0 / 60);
}

}  // namespace
}  // namespace brisvane::Wheel
