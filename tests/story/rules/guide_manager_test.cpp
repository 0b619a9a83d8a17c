/*
 * Checks how tutorial progress is resumed, announced and skipped, and in which order registered
 * tutorials are asked to start. The first three tests replace the guide content with three small
 * groups, move a group's record and launch again, so that progress travels through the stored
 * preferences. The last test needs no content, since it works on registered guide objects alone.
 */
#include "story/rules/guide_manager.h"

#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

class GuideManagerTest : public RulesTest {
 protected:
  void Launch() {
    // Saved before the run ends, so that the next run finds what the test has set. The content
    // must be in place before Init.
    CPlayerPrefs::Save();
    Restart();
    Content::Override("Guide/Guide", R"({"Groups": [
      {"Key": "story", "Type": "normal", "StepCount": 3, "EndStepId": 5,
       "Steps": [{"Id": 1, "ResetId": 1}, {"Id": 3, "ResetId": 1}, {"Id": 5, "ResetId": 9}]},
      {"Key": "daily", "Type": "challenge", "StepCount": 2, "EndStepId": 1, "Steps": [{"Id": 0}, {"Id": 1, "ResetId": 1}]},
      {"Key": "other", "Type": "cross", "StepCount": 2, "EndStepId": 1, "Steps": [{"Id": 0}, {"Id": 1, "ResetId": 1}]}]})");
    GuideManager::Init();
  }
  static int StepOf(const char* key) { return GuideManager::GetGuideRecord(key)->StepId; }
  // Changes the record in place and then saves it; it is the save that stores the step and posts
  // the completion events.
  static void MoveTo(const char* key, int step) {
    GuideManager::GetGuideRecord(key)->StepId = step;
    GuideManager::SaveGuideRecord(key, *GuideManager::GetGuideRecord(key));
  }
};

struct AskedGuide : IGuideObject {
  void OnAttach(DialogBase&, const std::string&, int) override {}
  void OnDetach() override {}
  bool TryTriggerSelf() override {
    ++asked;
    return starts;
  }
  bool starts = false;
  int asked = 0;
};

TEST_F(GuideManagerTest, ATutorialResumesAtItsResetStep) {
  Launch();
  EXPECT_EQ(StepOf("story"), 1);
  // Step 3 goes back to its ResetId, 1. No step has the Id 4, so the record falls back to 0. Step
  // 5 is the EndStepId and stays, although its ResetId is 9.
  for (const auto& [left, resumed] : {std::pair{3, 1}, {4, 0}, {5, 5}}) {
    MoveTo("story", left);
    Launch();
    EXPECT_EQ(StepOf("story"), resumed) << left;
  }
  EXPECT_EQ(CPlayerPrefs::GetString("guide_story"), R"({"GroupKey":"story","StepId":5})");

  // A record that cannot be parsed starts the group afresh at its first step, here 0.
  CPlayerPrefs::SetString("guide_other", "{rubble");
  Launch();
  EXPECT_EQ(StepOf("other"), 0);

  const GuideGroupVO group = GuideManager::GetGroup("story");
  // The next step goes by position in the list: 3 follows 1. The last step, 5, is its own
  // successor, and the unknown 4 leads to the first.
  for (const auto& [step, next] : {std::pair{1, 3}, {5, 5}, {4, 1}})
    EXPECT_EQ(group.GetNextStep(step).Id, next);
}

TEST_F(GuideManagerTest, EverySaveAnnouncesWhichKindsAreFinished) {
  Launch();
  BusRecorder bus{AppEventType::AllGuidesCompleted, AppEventType::AllChallengeGuidesCompleted};
  MoveTo("story", 3);
  MoveTo("story", 5);
  MoveTo("daily", 1);
  // Each save adds a pair: both false with "story" at 3, the first true when it reaches 5, both
  // true when "daily" reaches 1. The "cross" group stays at 0 and holds neither back.
  EXPECT_THAT(bus.numbers, ElementsAre(false, false, true, false, true, true));
}

TEST_F(GuideManagerTest, AnOlderInstallIsSparedTheStoryAndChallengeTutorials) {
  CPlayerPrefs::SetInt("us_launch_count", 8);
  Launch();
  // The "normal" and "challenge" groups jump to their end steps, 5 and 1, while the "cross" group
  // still begins at 0.
  EXPECT_EQ(std::tuple(StepOf("story"), StepOf("daily"), StepOf("other")), std::tuple(5, 1, 0));
  EXPECT_TRUE(CPlayerPrefs::GetBool("all_guides_completed_v10"));
  EXPECT_TRUE(GuideManager::IsAllChallengeGuidesCompleted());
}

TEST_F(GuideManagerTest, AsksLiveTutorialsInOrderUntilOneStarts) {
  AskedGuide replaced, idle, starting, late;
  auto gone = std::make_unique<AskedGuide>();
  starting.starts = late.starts = true;
  GuideManager::Resigter("z", replaced);
  GuideManager::Resigter("y", *gone);
  GuideManager::Resigter("x", starting);
  GuideManager::Resigter("w", late);
  // Registering "z" again swaps the object but keeps its place at the front; at the back, idle
  // would not be asked before starting ends the round.
  GuideManager::Resigter("z", idle);
  // Destroyed while still registered, so TriggerGuide has to pass over "y" without touching it.
  gone.reset();
  GuideManager::TriggerGuide();
  EXPECT_EQ(std::tuple(replaced.asked, idle.asked, starting.asked, late.asked), std::tuple(0, 1, 1, 0));

  EXPECT_EQ(GuideManager::Get<AskedGuide>("z"), &idle);
  GuideManager::Clear();
  EXPECT_EQ(GuideManager::Get("z"), nullptr);
}

}  // namespace

}  // namespace brisvane
