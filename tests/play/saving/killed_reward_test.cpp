#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "battle/rules/operation_event_task.h"
#include "driver/game_state.h"
#include "engine/storage/descriptor.h"
#include "liveops/rules/activity_helper.h"
#include "story/rules/currency_manager.h"
#include "support/play_test.h"
#include "wheel/rules/wheel_mission.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane {
namespace {

constexpr int kBattleLevel = 12;
constexpr int kWheelLevel = 27;
constexpr int kCoins = 500;
constexpr double kMatchTime = 60;
// Long enough for the claim to set the coins flying, too short for them to land.
constexpr double kFlightStarted = 0.2;

// When the game is killed: as the match's result opens, with the reward's dialog open, or once
// it is claimed and its coins fly.
enum class Reached { Result, Reward, Flight };
struct KillMoment {
  const char* name;
  Reached reached;
};
constexpr KillMoment kMoments[] = {{"as the result opens", Reached::Result},
                                   {"before the claim", Reached::Reward},
                                   {"while the coins fly", Reached::Flight}};

class KilledRewardTest : public PlayTest {
 protected:
  static int Coins() { return CurrencyManager::DiamondCount(); }

  // Plays `toTheResult` in a copy of this process, which waits for the result dialog `result` and is
  // killed at `moment`. Returns the coins that the copy had saved by then.
  int CoinsWhenKilled(const std::function<void()>& toTheResult, std::string_view result,
                      const KillMoment& moment) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const engine::Descriptor reading(ends[0]);
    const engine::Descriptor writing(ends[1]);
    const pid_t child = fork();
    if (child == 0) {
      try {
        toTheResult();
        WaitForDialog(result);
        if (moment.reached != Reached::Result) WaitForDialog("ConstellationRewardDialog");
        if (moment.reached == Reached::Flight) {
          Tap("ConstellationRewardDialog/ClaimButton");
          Wait(kFlightStarted);
          if (!IsOpen("AddDiamondsAnimate_2")) _exit(EXIT_FAILURE);
        }
        const int coins = Coins();
        if (write(writing.Number(), &coins, sizeof coins) != sizeof coins) _exit(EXIT_FAILURE);
      } catch (const std::runtime_error&) {
        _exit(EXIT_FAILURE);
      }
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the copy never reached the reward";
    int coins = -1;
    EXPECT_EQ(read(reading.Number(), &coins, sizeof coins), static_cast<ssize_t>(sizeof coins));
    return coins;
  }

  // Two starts after the kill: the first pays what was owed, the second nothing more.
  void ExpectPaidOnceAfterTheKill(int killedWith, int reward) {
    Launch();
    Wait(1);
    EXPECT_EQ(Coins(), killedWith + reward);
    Launch();
    Wait(1);
    EXPECT_EQ(Coins(), killedWith + reward);
    EXPECT_EQ(CurrencyManager::OwedCount(), 0);
  }

  // A player about to play, in a data folder of the moment's own, with the game quit so that a
  // copy can start it.
  void Prepare(int level, const KillMoment& moment) {
    options.launch.dataDir = fmt::format("{}/{}", folder.Path(), moment.name);
    LaunchAtLevel(level);
    CurrencyManager::AddDiamond(kCoins - Coins());
    Quit();
  }
};

// A lost match of a "collect" task counts, and the count reaches the first chest.
TEST_F(KilledRewardTest, ABattleChestReachedBeforeTheGameIsKilledIsPaidOnceOnTheNextStart) {
  for (const KillMoment& moment : kMoments) {
    SCOPED_TRACE(moment.name);
    Prepare(kBattleLevel, moment);
    const auto toTheChest = [this] {
      Launch();
      const ActivityRef event = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
      event->targetType = "collect";
      for (int match = 1; match < event->targets.front().target; ++match)
        OperationEventTask::Instance().EventFinish(false);
      Tap("WordDiceEventEntry");
      Tap("WordDiceEventInfoDialog/PlayButton");
      WaitForScene("WordDice");
      Wait(kMatchTime);
    };
    const int killedWith = CoinsWhenKilled(toTheChest, "MoleOnlineResultDialog", moment);

    Launch();
    const TargetInfo chest = ActivityHelper::GetCurrentActivity(ActivityType::Battle)->targets.front();
    EXPECT_TRUE(OperationEventTask::Instance().IsClaimed(chest.target)) << "the chest is spent";
    ExpectPaidOnceAfterTheKill(killedWith, chest.coin);
  }
}

TEST_F(KilledRewardTest, AWheelPotAndStageWonBeforeTheGameIsKilledArePaidOnceOnTheNextStart) {
  for (const KillMoment& moment : kMoments) {
    SCOPED_TRACE(moment.name);
    Prepare(kWheelLevel, moment);
    const auto toTheStage = [this] {
      Launch();
      Tap("WheelEventEntry");
      Tap("WheelInfoDialog/PlayButton");
      WaitForScene("WheelGame");
      WaitUntil([] { return CanTap("SolveButton"); }, "the player's turn", kMatchTime);
      Tap("SolveButton");
      for (const char letter : BoardState()["letters"].AsString()) Tap(fmt::format("Key{}", letter));
      Tap("ConfirmButton");
    };
    const int killedWith = CoinsWhenKilled(toTheStage, "SolvedTransitionDialog", moment);

    Launch();
    const Wheel::WheelMission& mission = *Wheel::WheelMissionManager::Instance().Mission;
    EXPECT_TRUE(mission.IsClaimStageReward(1)) << "the stage is spent";
    // The pot lands before the stage's dialog opens.
    const int pot = moment.reached == Reached::Result ? Wheel::kPot : 0;
    ExpectPaidOnceAfterTheKill(killedWith, pot + mission.rewardCoins.front());
  }
}

}  // namespace
}  // namespace brisvane
