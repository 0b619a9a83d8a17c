#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>

#include "battle/rules/operation_event_task.h"
#include "crossword/dialogs/cross_challenge_reward_context.h"
#include "crossword/rules/cross_streak.h"
#include "driver/game_state.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"
#include "home/challenge/challenge_win_dialog_context.h"
#include "home/lucky_spin/ad_reward_dialog_context.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/rules/free_coins.h"
#include "liveops/promotion/trans_flow_ad_item.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/operation_event_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/toolkit/add_credits_action.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/currency_manager.h"
#include "story/rules/debts.h"
#include "support/board_test.h"
#include "wheel/rules/wheel_mission.h"
#include "wheel/rules/wheel_user_info.h"

namespace brisvane {
namespace {

constexpr int kBattleLevel = 12;
constexpr int kWheelLevel = 27;
constexpr int kChallengeLevel = 31;
constexpr int kCoins = 500;
constexpr int kLuckySpinCoins = 60;
constexpr int kFirstChallengeWin = 4;
constexpr int kFirstDayPrize = 60;
constexpr int kFirstStreakPrize = 60;
// The day's last win moves on to the next day, whose prize its reward pays.
constexpr int kSecondDayPrize = 70;
constexpr int kPigSavings = 1200;
constexpr int kEventCoins = 150;
// For a reward that a draw decides, the same in every copy.
constexpr int kDrawn = 0;
constexpr int kVideoCoins = 25;
constexpr int kBattleChestCoins = 50;
constexpr int kWheelStageCoins = 40;
constexpr const char* kPromotedApp = "com.example.app";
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

// A game killed with a reward earned and not yet credited pays it on its next start, and only then.
class KilledRewardTest : public BoardTest {
 protected:
  static int Coins() { return CurrencyManager::DiamondCount(); }

  // A player about to play, in a data folder of its own, with the game quit so that a copy can
  // start it.
  void Prepare(int level, std::string_view run) {
    options.launch.dataDir = fmt::format("{}/{}", folder.Path(), run);
    LaunchAtLevel(level);
    CurrencyManager::AddDiamond(kCoins - Coins());
    Quit();
  }

  // Plays `toTheKill` in a copy of this process, which is killed where it ends. Returns the coins
  // that the copy had saved by then.
  int CoinsWhenKilled(const std::function<void()>& toTheKill) {
    return NumberFromAKilledCopy(
        [&](const Tell& tell) {
          toTheKill();
          tell(Coins());
        },
        "the copy never reached the reward");
  }

  // Runs `play` in a copy of this process, which is killed as it tells a number; returns the number.
  using Tell = std::function<void(int)>;
  int NumberFromAKilledCopy(const std::function<void(const Tell&)>& play, const char* failure) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const engine::Descriptor reading(ends[0]);
    engine::Descriptor writing(ends[1]);
    const pid_t child = fork();
    if (child == 0) {
      try {
        play([&writing](int number) {
          if (write(writing.Number(), &number, sizeof number) != sizeof number) _exit(EXIT_FAILURE);
          raise(SIGKILL);
        });
      } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
      }
      _exit(EXIT_FAILURE);
    }
    // Else a copy that fails before it tells would leave the read waiting for ever.
    writing = engine::Descriptor();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << failure;
    int number = -1;
    EXPECT_EQ(read(reading.Number(), &number, sizeof number), static_cast<ssize_t>(sizeof number));
    return number;
  }

  // Waits for the match's result dialog `result`, then goes on to `moment`.
  void GoOnTo(std::string_view result, const KillMoment& moment) {
    WaitForDialog(result);
    if (moment.reached == Reached::Result) return;
    WaitForDialog("ConstellationRewardDialog");
    if (moment.reached == Reached::Reward) return;
    Tap("ConstellationRewardDialog/ClaimButton");
    Wait(kFlightStarted);
    if (!IsOpen("AddDiamondsAnimate_2")) throw std::runtime_error("the claim sent no coins flying");
  }

  // From home, up to the end of the match.
  void WinAWheelMatch() {
    Tap("WheelEventEntry");
    Tap("WheelInfoDialog/PlayButton");
    WaitForScene("WheelGame");
    WaitUntil([] { return CanTap("SolveButton"); }, "the player's turn", kMatchTime);
    Tap("SolveButton");
    for (const char letter : BoardState()["letters"].AsString()) Tap(fmt::format("Key{}", letter));
    Tap("ConfirmButton");
  }

  // From home, up to the day's reward.
  void WinTheChallengesDay() {
    Tap("ChallengeButton");
    Tap("DailyButton");
    WaitForScene("DailyChallenge");
    for (int level = 1; level <= ChallengeGameData::kLevelsPerDay; ++level) {
      WinLevel();
      WaitForDialog("ChallengeWinDialog");
      Tap("ChallengeWinDialog/ContinueButton");
    }
  }

  // Two starts after the kill: the first pays what was owed, the second nothing more.
  void ExpectPaidOnceAfterTheKill(int killedWith, int reward) {
    Launch();
    Wait(1);
    EXPECT_EQ(Coins(), killedWith + reward);
    Launch();
    Wait(1);
    EXPECT_EQ(Coins(), killedWith + reward);
    EXPECT_EQ(Debts::Total(), 0);
  }

  // Plays `stretch` from home in copies of a prepared player, each killed before another of the
  // save steps that the stretch takes. Each next start holds the reward or not, and holds it where
  // `isSpent` says that what earned it is used up; a second start pays nothing more.
  void KillAtEverySaveStep(int level, std::string_view site, const std::function<void()>& stretch, int reward,
                           const std::function<bool()>& isSpent) {
    KillAtEverySaveStep(level, site, stretch, std::vector{reward}, [&isSpent](size_t held) {
      if (!isSpent) return;
      EXPECT_EQ(isSpent(), held == 1) << "what earned it is spent exactly when it is paid";
    });
  }

  // The same for a stretch that changes the coins by `rewards` one after another (a fee is one too):
  // each next start holds those made before the kill, whole and in their order, and `expectSpent`
  // checks what is used up against how many it holds.
  void KillAtEverySaveStep(int level, std::string_view site, const std::function<void()>& stretch,
                           std::vector<int> rewards, const std::function<void(size_t held)>& expectSpent) {
    Prepare(level, site);
    const std::string prepared = options.launch.dataDir;
    const auto copy = [this, &prepared](int run) {
      options.launch.dataDir = fmt::format("{} {}", prepared, run);
      std::filesystem::copy(prepared, options.launch.dataDir, std::filesystem::copy_options::recursive);
    };
    copy(0);
    const int steps = StepsWhenKilled(INT_MAX, stretch);
    EXPECT_GT(steps, 1) << "the stretch saved nothing";
    Launch();
    Wait(1);
    const int paid = Coins() - kCoins;
    Quit();
    if (rewards == std::vector{kDrawn}) rewards.front() = paid;
    // What a start may hold: the rewards owed before the kill.
    std::vector<int> owedSoFar{kCoins};
    for (const int reward : rewards) owedSoFar.push_back(owedSoFar.back() + reward);
    EXPECT_EQ(kCoins + paid, owedSoFar.back()) << "the whole stretch pays its rewards";
    EXPECT_GT(paid, 0);
    for (int fatal = 1; fatal <= steps; ++fatal) {
      SCOPED_TRACE(fmt::format("killed before save step {} of {}", fatal, steps));
      copy(fatal);
      StepsWhenKilled(fatal, stretch);
      Launch();
      Wait(1);
      const int coins = Coins();
      const auto held = std::ranges::find(owedSoFar, coins);
      EXPECT_TRUE(held != owedSoFar.end()) << coins;
      expectSpent(static_cast<size_t>(held - owedSoFar.begin()));
      Launch();
      Wait(1);
      EXPECT_EQ(Coins(), coins);
      EXPECT_EQ(Debts::Total(), 0);
      // A copy starts from a game that is not running.
      Quit();
    }
  }

  // How many save steps a copy took, killed before step `fatal` or else at the stretch's end.
  int StepsWhenKilled(int fatal, const std::function<void()>& stretch) {
    return NumberFromAKilledCopy(
        [&](const Tell& tell) {
          int steps = 0;
          Launch();
          WaitForScene("Home");
          engine::Files::BeforeSaveStep([&](engine::Files::SaveStep) {
            if (++steps >= fatal) tell(steps);
          });
          stretch();
          tell(steps);
        },
        "the copy failed on its way");
  }
};

// A lost match of a "collect" task counts, and the count reaches the first chest.
TEST_F(KilledRewardTest, ABattleChestReachedBeforeTheGameIsKilledIsPaidOnceOnTheNextStart) {
  for (const KillMoment& moment : kMoments) {
    SCOPED_TRACE(moment.name);
    Prepare(kBattleLevel, moment.name);
    const int killedWith = CoinsWhenKilled([&] {
      Launch();
      const ActivityRef event = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
      event->targetType = "collect";
      for (int match = 1; match < event->targets.front().target; ++match)
        OperationEventTask::Instance().EventFinish(false);
      Tap("WordDiceEventEntry");
      Tap("WordDiceEventInfoDialog/PlayButton");
      WaitForScene("WordDice");
      Wait(kMatchTime);
      GoOnTo("MoleOnlineResultDialog", moment);
    });

    Launch();
    const TargetInfo chest = ActivityHelper::GetCurrentActivity(ActivityType::Battle)->targets.front();
    EXPECT_TRUE(OperationEventTask::Instance().IsClaimed(chest.target)) << "the chest is spent";
    ExpectPaidOnceAfterTheKill(killedWith, chest.coin);
  }
}

TEST_F(KilledRewardTest, AWheelPotAndStageWonBeforeTheGameIsKilledArePaidOnceOnTheNextStart) {
  for (const KillMoment& moment : kMoments) {
    SCOPED_TRACE(moment.name);
    Prepare(kWheelLevel, moment.name);
    const int killedWith = CoinsWhenKilled([&] {
      Launch();
      WinAWheelMatch();
      GoOnTo("SolvedTransitionDialog", moment);
    });

    Launch();
    const Wheel::WheelMission& mission = *Wheel::WheelMissionManager::Instance().Mission;
    EXPECT_TRUE(mission.IsClaimStageReward(1)) << "the stage is spent";
    // The pot lands before the stage's dialog opens.
    const int pot = moment.reached == Reached::Result ? Wheel::kPot : 0;
    ExpectPaidOnceAfterTheKill(killedWith, pot + mission.rewardCoins.front());
  }
}

// The fee is paid as the match starts; the pot is owed as the result opens, after the stage that
// the match reached.
TEST_F(KilledRewardTest, AWheelStageAndPotKilledBeforeEachSaveStepArePaidAtMostOnceAndInTurn) {
  Prepare(kWheelLevel, "wheel stage");
  Launch();
  const int stageCoins = Wheel::WheelMissionManager::Instance().Mission->rewardCoins.front();
  Quit();
  KillAtEverySaveStep(
      kWheelLevel, "wheel pot",
      [this] {
        WinAWheelMatch();
        GoOnTo("SolvedTransitionDialog", kMoments[1]);
        Tap("ConstellationRewardDialog/ClaimButton");
        Wait(3);
      },
      {-Wheel::kEntryFee, stageCoins, Wheel::kPot},
      [](size_t held) {
        EXPECT_EQ(Wheel::WheelMissionManager::Instance().Mission->IsClaimStageReward(1), held >= 2)
            << "the stage is spent exactly when it is paid";
      });
}

// The third win of the day opens the day's reward, which pays the day's prize and the streak's.
TEST_F(KilledRewardTest, TheDailyChallengesRewardOnScreenWhenTheGameIsKilledIsPaidOnceOnTheNextStart) {
  constexpr int kDay = 6;
  constexpr int kDayPrize = 240;
  constexpr int kStreakPrize = 60;
  options.prefs.Set(PrefKeys::CHALLENGE_CURRENT_DAY, kDay);
  Prepare(kChallengeLevel, "challenge");
  const int killedWith = CoinsWhenKilled([this] {
    Launch();
    WaitForScene("Home");
    WinTheChallengesDay();
    WaitForDialog("ChallengeRewardDialog");
  });

  ExpectPaidOnceAfterTheKill(killedWith, kDayPrize + kStreakPrize);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY),
            CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_CURRENT_DAY))
      << "the day is spent";
}

// Each win of the day pays its coins; the third spends the day and owes its prize in that save, and
// the day's reward then counts the streak and pays both.
TEST_F(KilledRewardTest, TheDailyChallengesDayKilledBeforeEachSaveStepPaysEachWinAndTheDayOnceAndInTurn) {
  KillAtEverySaveStep(
      kChallengeLevel, "challenge day",
      [this] {
        WinTheChallengesDay();
        WaitForDialog("ChallengeRewardDialog");
        Wait(3);
      },
      {4, 6, kSecondDayPrize, 10, kFirstStreakPrize},
      [](size_t held) {
        EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CHALLENGE_CURRENT_DAY, 1) > 1, held >= 3)
            << "the day is spent exactly when its prize is paid";
      });
}

TEST_F(KilledRewardTest, AWatchedFreeCoinsVideoWhosePopUpIsOnScreenWhenTheGameIsKilledIsPaidOnce) {
  constexpr int kLevel = 11;
  constexpr int kVideoCoins = 25;
  Prepare(kLevel, "video");
  const int killedWith = CoinsWhenKilled([this] {
    Launch();
    WaitForScene("Home");
    EnterLevel();
    WaitForBoard();
    Tap("FreeCoinsButton");
    WaitForDialog("FreeCoinsDialog");
    Tap("AffirmButton");
    WaitForDialog("FreeCoinsClamDialog");
  });

  ExpectPaidOnceAfterTheKill(killedWith, kVideoCoins);
}

// Every other place that holds a reward on screen or sends one flying, killed while it holds it
// or while its coins fly: the next start pays what it held, and only that, and nothing more later.
struct HeldRewardSite {
  const char* name;
  std::function<void()> reach;
  // Seconds from reaching it to each kill.
  std::vector<double> held;
  int reward;
  // Whether what earned the reward is used up, where a save records that.
  std::function<bool()> isSpent;
  // Where the player stands, for a reward that opens on the way.
  int level = kChallengeLevel;
};

void PrintTo(const HeldRewardSite& site, std::ostream* out) { *out << site.name; }

void ClaimAnApp() {
  AdContent offer;
  offer.pkg = kPromotedApp;
  offer.isInstalledByTrf = true;
  const Handle<TransFlowAdItem> item = Instantiate<TransFlowAdItem>("Evt/TransFlowAdItem");
  item->SetContent(offer, [](std::string debt) { AddDiamondsDialog::Pay(std::move(debt)); });
  item->Find<Button>("RewardButton")->clicked.Emit();
}

// As a match does that reaches the battle's first chest, and as its dialog's claim then does.
void ReachAndClaimTheFirstChest() {
  const ActivityRef event = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  if (!event) throw std::runtime_error("no battle event");
  event->targetType = "collect";
  for (int match = 0; match < event->targets.front().target; ++match)
    OperationEventTask::Instance().EventFinish(false);
  OpeReg::GameApi->PayDebt(OperationEventTask::ChestDebt(event->targets.front().target), true);
}

bool IsTheFirstChestClaimed() {
  const ActivityRef event = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  return OperationEventTask::Instance().IsClaimed(event->targets.front().target);
}

// As a won match does that reaches a wheel mission's first stage, and as its dialog's claim then does.
void ReachAndClaimAWheelStage() {
  const ActivityDetail event(*Json::Parse(fmt::format(
      R"({{"target_type": "win", "targets": [{{"target": 1, "coin": {}, "star": 1}}, {{"target": 5, "coin": 90, "star": 2}}]}})",
      kWheelStageCoins)));
  Wheel::WheelMissionManager& missions = Wheel::WheelMissionManager::Instance();
  missions.SetMission(Wheel::WheelMission::Of(event));
  missions.PushMission(Wheel::EWheelMission::win, 1);
  OpeReg::GameApi->PayDebt(Wheel::WheelMission::StageDebt(1), true);
}

void BreakThePig() {
  OperationEventManager::AddBankCoins(kPigSavings - OperationEventManager::GetBankCoins());
  OperationEventManager::MarkBought(Bank::Piggy);
  OperationEventManager::PayOut(Bank::Piggy, true);
}

const HeldRewardSite kHeldRewardSites[] = {
    {"a lucky spin's pack offered for a video",
     [] {
       DialogManager::ShowDialog(
           DialogType::AdRewardDialog,
           AdRewardDialogContext(kLuckySpinCoins, 3, LuckySpinResult::DiamondPackB, "lucky_spin"));
     },
     {1},
     kLuckySpinCoins},
    {"the daily challenge's day and streak from their dialog to their flight",
     [] { DialogManager::ShowDialog(DialogType::ChallengeRewardDialog, DialogContext("Home")); },
     {0.2, 0.8},
     kFirstDayPrize + kFirstStreakPrize,
     [] {
       return CPlayerPrefs::GetInt(PrefKeys::LAST_CLAIM_CHALLENGE_DAY) == ChallengeGameData::CurrentDay &&
              CPlayerPrefs::HasKey(PrefKeys::LAST_CHALLENGE_WIN_TIME);
     }},
    {"a challenge win's coins, before and while they fly",
     [] { DialogManager::ShowDialog(DialogType::ChallengeWinDialog, ChallengeWinDialogContext(1)); },
     {0.2, 0.8},
     kFirstChallengeWin},
    {"the crossword's streak in flight",
     [] {
       DialogManager::ShowDialog(DialogType::CrossChallengeRewardDialog,
                                 CrossChallenge::CrossChallengeRewardContext(true, "cross"));
     },
     {0.8},
     CrossChallenge::CrossStreak::kRewards.front(),
     [] { return CrossChallenge::CrossStreak::DaysSinceClaim() == 0; }},
    {"a promoted app's reward in flight",
     ClaimAnApp,
     {0.2},
     TransFlowAdItem::coinCount,
     [] { return TransferFlowAdManager::IsTrfAdRewarded(kPromotedApp); }},
    {"a bought piggy bank in flight",
     BreakThePig,
     {0.2},
     kPigSavings,
     [] { return OperationEventManager::GetBankCoins() == 0; }},
    {"a watched video's coins in their pop-up",
     [] {
       DialogManager::ShowDialog(DialogType::FreeCoinsClamDialog,
                                 FreeCoinsClamDialogContext(kVideoCoins, FreeCoinsType::VideoReward));
     },
     {0.5},
     kVideoCoins},
    {"a battle chest from the match that reaches it to its flight",
     ReachAndClaimTheFirstChest,
     {0.2},
     kBattleChestCoins,
     IsTheFirstChestClaimed,
     kBattleLevel},
    {"a wheel mission's stage from the match that reaches it to its flight",
     ReachAndClaimAWheelStage,
     {0.2},
     kWheelStageCoins,
     [] { return Wheel::WheelMissionManager::Instance().Mission->IsClaimStageReward(1); }},
    {"a lucky box's coin pack from its draw to its flight",
     [] { DialogManager::ShowDialog(DialogType::SpinRewardDialog, DialogContext("levelClearDialog")); },
     {1, 3},
     kDrawn},
    {"a live event's coins in flight",
     [] { AddCreditsAction::AddCredits(kEventCoins, Vec2(0), Vec2(1)); },
     {0.2},
     kEventCoins},
};

// Each place on its own, so that they run side by side.
class KilledHeldRewardTest : public KilledRewardTest, public testing::WithParamInterface<HeldRewardSite> {};

TEST_P(KilledHeldRewardTest, KilledBeforeEachSaveStepIsPaidAtMostOnce) {
  constexpr double kUntilPaid = 3;
  const HeldRewardSite& site = GetParam();
  KillAtEverySaveStep(
      site.level, site.name,
      [&] {
        site.reach();
        Wait(kUntilPaid);
      },
      site.reward, site.isSpent);
}

TEST_P(KilledHeldRewardTest, KilledWhileHeldOrInFlightIsPaidOnce) {
  const HeldRewardSite& site = GetParam();
  for (const double held : site.held) {
    SCOPED_TRACE(fmt::format("killed after {} s", held));
    Prepare(site.level, fmt::format("{} {}", site.name, held));
    // What the copy had, with what it owed.
    const int due = NumberFromAKilledCopy(
        [&](const Tell& tell) {
          Launch();
          WaitForScene("Home");
          site.reach();
          Wait(held);
          const int owed = Debts::Total();
          if (site.reward == kDrawn ? owed <= 0 : owed != site.reward)
            throw std::runtime_error(fmt::format("{} owed instead of {}", owed, site.reward));
          tell(Coins() + owed);
        },
        "the copy never held the reward");
    ExpectPaidOnceAfterTheKill(due, 0);
  }
}

// "a bought piggy bank in flight" is ABoughtPiggyBankInFlight.
std::string NameOf(const testing::TestParamInfo<HeldRewardSite>& info) {
  std::string name;
  bool isWordStart = true;
  for (const char letter : std::string_view(info.param.name)) {
    if (!std::isalnum(static_cast<unsigned char>(letter))) {
      isWordStart = letter == ' ';
      continue;
    }
    name += isWordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
    isWordStart = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryOtherReward, KilledHeldRewardTest, testing::ValuesIn(kHeldRewardSites), NameOf);

}  // namespace
}  // namespace brisvane
