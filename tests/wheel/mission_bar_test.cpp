/*
 * Follows a mission stage from the match that reaches it to the payout of its coins, as the
 * mission bar shows it. The fixture prepares the mission through WheelMissionManager, and the
 * tests hand it to a bar made from the "Wheel/Mission" prefab. Refresh then leads from the chest
 * to the reward dialog, and claiming there settles the debt.
 */
#include "liveops/live_ops_test.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "story/rules/currency_manager.h"
#include "story/rules/debts.h"
#include "wheel/mission/wheel_mission_progress.h"

namespace brisvane::Wheel {
namespace {

constexpr int kStageCoins = 40;
constexpr int kTarget = 40;

class WheelMissionBar : public LiveOpsTest {
 protected:
  // A mission of two stages, at 3 and at 40 matches, that the last match brought to its first.
  static WheelMissionRef MissionAtItsFirstStage() {
    const ActivityDetail event(*Json::Parse(fmt::format(
        R"({{"target_type": "win", "targets": [{{"target": 3, "coin": {}, "star": 1}},
            {{"target": {}, "coin": 60, "star": 2}}]}})",
        kStageCoins, kTarget)));
    WheelMissionManager& missions = WheelMissionManager::Instance();
    missions.SetMission(WheelMission::Of(event));
    // One win at a time, so that the last push takes the progress from 2 to 3 and the first stage
    // is the one just reached.
    for (int match = 0; match < 3; ++match) missions.PushMission(EWheelMission::win, 1);
    return missions.Mission;
  }

  static bool Shows(Node& node, const char* part) { return node.Find(part)->IsActiveInTree(); }
};

TEST_F(WheelMissionBar, AStageJustReachedShowsItsChestUntilItsRewardIsHandedOut) {
  const WheelMissionRef mission = MissionAtItsFirstStage();
  const int coins = CurrencyManager::DiamondCount();
  const Handle<WheelMissionProgress> bar = Instantiate<WheelMissionProgress>("Wheel/Mission");
  bar->Init(mission, true);
  Node& node = *bar->Find("MissionNode");
  EXPECT_TRUE(Shows(node, "Box"));
  EXPECT_FALSE(Shows(node, "Mark")) << "not claimed before its reward";

  bool isReward = false;
  bar->Refresh([&](bool reward) { isReward = reward; },
               [](std::string debt) { OpeReg::GameApi->PayDebt(std::move(debt), true); });
  float largest = 0;
  // The chest's peak size passes between frames, so each frame is sampled. The cap of 150 lets a
  // dialog that does not open fail the checks below instead of looping without end.
  for (int frame = 0; frame < 150 && !OpeDialogController::IsDialogShowing("ConstellationRewardDialog");
       ++frame) {
    largest = std::max(largest, node.Find("Box")->Scale().x);
    Frames();
  }
  EXPECT_TRUE(isReward);
  EXPECT_NEAR(largest, 1.5f, 0.02f) << "the chest swells before the reward opens";
  EXPECT_TRUE(Shows(node, "Box"));
  EXPECT_FALSE(Shows(node, "Mark"));
  EXPECT_TRUE(Debts::IsOwed(WheelMission::StageDebt(1))) << "still owed from the match's end";

  Wait(0.5);
  Stage::Root().Find<Button>("ConstellationRewardDialog/ClaimButton")->clicked.Emit();
  Wait(1);
  EXPECT_FALSE(OpeDialogController::IsDialogShowing("ConstellationRewardDialog"));
  EXPECT_FALSE(Shows(node, "Box"));
  EXPECT_TRUE(Shows(node, "Mark")) << "claimed once its dialog has closed";
  Wait(3);
  // One payment of 40 and no debt left: the debt noted at the match's end and the claim in the
  // dialog must not both pay, which would give 80.
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins + kStageCoins);
  EXPECT_EQ(Debts::Total(), 0);
}

TEST_F(WheelMissionBar, TicksMarkEveryCountFromOneToOneShortOfTheTarget) {
  const Handle<WheelMissionProgress> bar = Instantiate<WheelMissionProgress>("Wheel/Mission");
  bar->Init(MissionAtItsFirstStage(), false);
  const std::vector<Node*> marks = bar->Find("Bar")->Children();
  // The bar may have other children, so ticks are picked by name. A target of 40 gives ticks at 1
  // to 39.
  EXPECT_EQ(std::ranges::count_if(marks, [](const Node* child) { return child->Name() == "MissionTick"; }),
            kTarget - 1);
}

}  // namespace
}  // namespace brisvane::Wheel
