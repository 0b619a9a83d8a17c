#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sstream>
#include <thread>

#include "engine/storage/data_folder.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"
#include "story/rules/currency_manager.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

using SaveStep = engine::Files::SaveStep;

constexpr int kFirstLevel = 30;
constexpr int kCoins = 3000;
constexpr int kLevelsARun = 3;
// Enough for a bomb with a good margin.
constexpr int kBombsFrom = 300;
constexpr int kKills = 14;
constexpr int kMostDialogs = 12;
constexpr int kLastFatalStep = 160;
constexpr int kLongestLifeMs = 1500;
constexpr double kMinutesBetweenRuns = 10 * 60;
constexpr double kSettle = 3;
constexpr uint64_t kSeed = 11;

// What a run of the game had saved: "done" once the preferences stood renamed, "maybe" while the
// rename was under way, and the coins and level reached.
struct Saved {
  bool done = false;
  int coins = 0;
  int level = 0;
};

// The game is killed again and again while it plays, in the middle of saves or at any moment, and
// each start must show the coins and progress of the last save it made.
class KilledGameTest : public StoryRoad {
 protected:
  static Saved Now(bool done) {
    // Coins still owed when the game dies are credited on its next start.
    const int coins = CurrencyManager::DiamondCount() + Debts::Total();
    return {done, coins, engine::Preferences::GetInt(PrefKeys::MAX_PASSED_LEVEL)};
  }

  // Notes what the preferences file holds once it holds this run's values.
  static void Note(int journal, SaveStep step) {
    const std::string file = engine::DataFolder::PathOf(engine::Preferences::kFile);
    const bool done = step == SaveStep::SyncFolder;
    const auto bytes = engine::Files::Read(done ? file : file + ".saving");
    if (bytes != engine::Preferences::All().Dump(0)) return;
    const Saved saved = Now(done);
    const std::string line = fmt::format("{:d} {} {}\n", saved.done, saved.coins, saved.level);
    if (write(journal, line.data(), line.size()) < 0) _exit(EXIT_FAILURE);
  }

  // Leaves whatever the road puts up between levels, and comes to the next board.
  void OnToTheBoard() {
    static constexpr std::string_view kWaysOn[] = {"NextLevelButton", "SubmitButton", "NoThanksButton",
                                                   "NextButton", "CloseButton"};
    for (int tries = 0; tries < kMostDialogs && !AtTheBoard(); ++tries) {
      Wait(1);
      for (const std::string_view way : kWaysOn) {
        if (CanTap(way)) {
          Tap(way);
          break;
        }
      }
    }
    WaitForBoard();
  }

  static bool AtTheBoard() { return OpenDialogs().empty() && WordBoardOnScreen() && Board().TakesLetters(); }

  // Bombs a tile and wins each level, spending coins and earning them.
  void PlayLevels(const std::function<void(SaveStep)>& beforeSaveStep) {
    Launch();
    // A run begins with no hook.
    engine::Files::BeforeSaveStep(beforeSaveStep);
    WaitForScene("Home");
    EnterLevel();
    for (int level = 0; level < kLevelsARun; ++level) {
      OnToTheBoard();
      if (CurrencyManager::DiamondCount() >= kBombsFrom) {
        Tap("BombButton");
        Wait(1.2);
      }
      WinLevel();
      Wait(3);
    }
    Quit();
  }

  // Plays in a copy of this process until it is killed, before save step `fatal` or after `lifeMs`.
  void KilledRun(int fatal, int lifeMs, int journal) {
    const pid_t child = fork();
    if (child == 0) {
      int steps = 0;
      const auto beforeSaveStep = [&steps, fatal, journal](SaveStep step) {
        if (++steps == fatal) raise(SIGKILL);
        if (step == SaveStep::Rename || step == SaveStep::SyncFolder) Note(journal, step);
      };
      try {
        PlayLevels(beforeSaveStep);
      } catch (const std::runtime_error&) {
        // A dialog the road does not know ends the run early, as a player who quits.
        Quit();
      }
      _exit(EXIT_SUCCESS);
    }
    if (lifeMs > 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs));
      kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == EXIT_SUCCESS)
        << "the run could not keep its notes";
  }

  // The save that must show: the last done, or one that came after it and was being renamed.
  static std::vector<Saved> Expected(const std::string& journal) {
    std::vector<Saved> lines;
    std::istringstream text(engine::Files::Read(journal).value_or(""));
    for (Saved saved; text >> saved.done >> saved.coins >> saved.level;) lines.push_back(saved);
    std::vector<Saved> expected;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
      expected.push_back(*line);
      if (line->done) break;
    }
    return expected;
  }
};

TEST_F(KilledGameTest, EachStartShowsTheCoinsAndLevelOfTheLastSave) {
  const std::string journal = folder.Path() + "/journal";
  options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, kCoins);
  options.prefs.Set(PrefKeys::USER_FREE_BOMB_COUNT, 0);
  LaunchAtLevel(kFirstLevel);
  Quit();
  std::mt19937 random(kSeed);
  int highest = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const bool atStep = kill % 2 == 0;
    const int fatal = atStep ? std::uniform_int_distribution(1, kLastFatalStep)(random) : 0;
    const int lifeMs = atStep ? 0 : std::uniform_int_distribution(1, kLongestLifeMs)(random);
    SCOPED_TRACE(fmt::format("kill {}: before save step {} or after {} ms", kill, fatal, lifeMs));
    options.time = DriverOptions::kDefaultTime + (kill + 1) * kMinutesBetweenRuns;
    const engine::Descriptor notes(
        open(journal.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR));
    KilledRun(fatal, lifeMs, notes.Number());
    const std::vector<Saved> expected = Expected(journal);
    if (expected.empty()) continue;

    Launch();
    Wait(kSettle);
    const Saved shown = Now(true);
    Quit();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    const bool matches = std::ranges::any_of(expected, [&shown](const Saved& saved) {
      return saved.coins == shown.coins && saved.level == shown.level;
    });
    EXPECT_TRUE(matches) << "shown " << shown.coins << " coins at level " << shown.level << ", saved "
                         << expected.front().coins << " at " << expected.front().level;
    EXPECT_GE(shown.level, highest) << "progress never goes back";
    highest = std::max(highest, shown.level);
  }
  EXPECT_GT(highest, kFirstLevel) << "the runs won levels";
}

}  // namespace
}  // namespace brisvane
