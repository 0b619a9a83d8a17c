/*
 * Plays the game with seeded random input and checks that nothing breaks. Shake draws one weighted
 * action at a time, relaunches the game if it quit, and then looks for logged errors and negative
 * balances. At checkpoints GoHome must find a way back to the home scene within a limited number
 * of steps. The random choices come from a single engine, so the seed and start level in a failure
 * message serve to replay a run. Helpers fail through fatal assertions, which leave only the
 * helper itself, so Shake asks HasFatalFailure after them.
 */
#include <fmt/ranges.h>

#include <random>
#include <regex>

#include "engine/net/network.h"
#include "engine/storage/preferences.h"
#include "frame/helpers/string_util.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

// BRISVANE_SHAKE_SEED and BRISVANE_SHAKE_ACTIONS (per start) lengthen a run or replay one;
// BRISVANE_SHAKE_TRACE prints every action.
constexpr uint64_t kDefaultSeed = 1;
// With the gap below, a default run has five checkpoints, after actions 100, 200, 300, 400 and
// 500.
constexpr long kDefaultActions = 500;
constexpr long kCheckpointGap = 100;
// A step waits kSettle once, or twice if it presses back, so GoHome gives up after 60 to 120
// seconds of waiting.
constexpr int kStepsHome = 40;
constexpr double kSettle = 1.5;
constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

// Whatever the game keeps a count or a balance of may not drop below zero.
const std::regex kBalance("coin|diamond|bomb|hint|bank|count|ticket|point|score|token|energy|star|key");
// What a player taps to leave a dialog or a scene, the likeliest first.
constexpr std::string_view kWaysOut[] = {"Home",    "Quit",     "Exit",  "Leave", "Close",
                                         "Back",    "Continue", "Skip",  "Ok",    "Claim",
                                         "Collect", "Next",     "Later", "Pause", "Settings"};

// The fallback stands in only for an unset variable; a set one that doesn't start with a number
// makes stoull throw.
uint64_t Setting(const char* name, uint64_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoull(value) : fallback;
}

// Filled by position in the list of starts at the end, so the order of the fields matters.
struct Start {
  int level;
  // Without it, what the save holds.
  std::optional<int> coins;
  // The longest pause or clock jump.
  double longestAway = 3 * kDay;
};

class ShakeTest : public PlayTest, public testing::WithParamInterface<Start> {
 protected:
  using Action = void (ShakeTest::*)();

  void SetUp() override {
    seed = Setting("BRISVANE_SHAKE_SEED", kDefaultSeed);
    actions = static_cast<long>(Setting("BRISVANE_SHAKE_ACTIONS", kDefaultActions));
    trace = std::getenv("BRISVANE_SHAKE_TRACE") != nullptr;
    // Gives each start its own stream: seed 1 yields 7920 for level 1 and 7944 for level 25.
    random.seed(seed * 7919 + GetParam().level);
    options.seed = seed;
  }

  // Reachability is static and ToggleNetwork may have left it off, which would carry over into the
  // next test.
  void TearDown() override { Network::SetReachable(true); }

  std::string Where() const {
    return fmt::format("seed {}, start level {}, action {} ({})", seed, GetParam().level, index, done);
  }

  // Called before the action is carried out, so a failure in the middle of it names the right one,
  // and the trace shows the screen it began on.
  void Note(std::string what) {
    done = std::move(what);
    if (trace)
      fmt::print(stderr, "{} {} {}: {}\n", index, Preferences::GetInt(PrefKeys::USER_DIAMOND_COUNT),
                 Screenful(), done);
  }

  // Both ends are included, so Between(0, 1) is a coin toss.
  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
  double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(random); }

  Vec2 AnyPixel() {
    const Vec2 size = Screen::WindowSize();
    return {Uniform(0, size.x - 1), Uniform(0, size.y - 1)};
  }

  std::vector<SeenNode> Tappable() const {
    std::vector<SeenNode> nodes = Sight().Nodes();
    std::erase_if(nodes, [](const SeenNode& seen) { return !seen.tappable || !seen.node->TakesTaps(); });
    return nodes;
  }

  // A tappable node's centre most of the time, the less tapped the likelier, so that the game goes
  // somewhere new.
  Vec2 AnyPlace(std::string& name) {
    const std::vector<SeenNode> nodes = Tappable();
    // One pick in five goes to a raw pixel even when there are nodes, to reach places that nothing
    // marks as tappable.
    if (nodes.empty() || Between(0, 4) == 0) {
      name = "a point";
      return AnyPixel();
    }
    std::vector<double> weights;
    // A node never picked weighs 1 and one picked three times 1/4, so between those two the new
    // one wins four times in five.
    for (const SeenNode& seen : nodes) weights.push_back(1.0 / (1 + tapped[seen.node->Path()]));
    const SeenNode& seen = nodes[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random)];
    name = seen.node->Path();
    ++tapped[name];
    return seen.pixels.Center();
  }

  void TapSomewhere() {
    std::string name;
    const Vec2 place = AnyPlace(name);
    Note(fmt::format("tap {} at {:.0f},{:.0f}", name, place.x, place.y));
    game->Tap(place);
  }

  void DoubleTap() {
    std::string name;
    const Vec2 place = AnyPlace(name);
    Note(fmt::format("double tap {}", name));
    game->Tap(place);
    // Goes to the same pixels even if the first tap has changed what lies there.
    game->Tap(place);
  }

  void DragAcross() {
    std::vector<Vec2> places;
    std::vector<std::string> names(Between(2, 5));
    // All places are chosen before the drag starts, from the screen as it then stands.
    for (std::string& name : names) places.push_back(AnyPlace(name));
    Note(fmt::format("drag {}", fmt::join(names, " > ")));
    Drag(places);
  }

  void PressBack() {
    Note("back");
    Back();
  }

  void PauseAndResume() {
    // Half of the pauses last under a minute, the others anything up to the start's limit.
    const double away = Between(0, 1) ? Uniform(1, kMinute) : Uniform(kMinute, GetParam().longestAway);
    Note(fmt::format("pause for {:.0f} s", away));
    game->SetPaused(true);
    // The clock must move while the game is paused, so that it meets the lost time on resuming.
    game->SkipClock(away);
    game->SetPaused(false);
  }

  void JumpClock() {
    // The exponent is drawn evenly, so each power of ten is equally likely. Up to three days
    // (259200 s, about 10 to the 5.4), a jump under ten seconds comes up as often as one between
    // 1000 and 10000.
    const double by = std::pow(10, Uniform(0, std::log10(GetParam().longestAway)));
    Note(fmt::format("clock on by {:.0f} s", by));
    game->SkipClock(by);
  }

  void ToggleNetwork() {
    const bool reachable = !Network::IsReachable();
    Note(reachable ? "network on" : "network off");
    Network::SetReachable(reachable);
  }

  void Linger() {
    const double seconds = Uniform(0.1, 3);
    Note(fmt::format("wait {:.1f} s", seconds));
    Wait(seconds);
  }

  void Act() {
    // The weights add up to 100, the range of the pick below; with a smaller sum, some picks would
    // do nothing.
    static constexpr std::pair<int, Action> kActions[] = {
        {40, &ShakeTest::TapSomewhere}, {5, &ShakeTest::DoubleTap},      {15, &ShakeTest::DragAcross},
        {6, &ShakeTest::PressBack},     {3, &ShakeTest::PauseAndResume}, {3, &ShakeTest::JumpClock},
        {3, &ShakeTest::ToggleNetwork}, {25, &ShakeTest::Linger}};
    int pick = Between(1, 100);
    for (const auto& [weight, action] : kActions) {
      // A pick of 47 goes to 7 after the first weight, to 2 after the second and to -13 after the
      // third, which chooses DragAcross.
      if ((pick -= weight) <= 0) return (this->*action)();
    }
  }

  // A player who quits comes back.
  void RelaunchIfQuit() {
    if (!App::IsQuitting()) return;
    Note("relaunch after quitting");
    Launch();
  }

  void ExpectSound() {
    const std::vector<std::string> errors = Log::TakeErrors();
    ASSERT_THAT(errors, testing::IsEmpty()) << Where();
    const Json prefs = Preferences::All();
    for (const auto& [key, value] : prefs.Members()) {
      // The pattern may match anywhere in the key but heeds case; values that aren't integers are
      // passed over.
      if (value.IsInteger() && std::regex_search(key, kBalance)) {
        ASSERT_GE(value.AsInt(), 0) << key << " at " << Where();
      }
    }
  }

  bool AtHome() const {
    // The scene's name alone isn't enough: a transition or an open dialog still stands between the
    // player and home.
    return Stage::SceneName() == "Home" && !SceneNavigator::IsInTransition && OpenDialogs().empty();
  }

  std::string Screenful() const {
    // GoHome also compares this text to tell whether the back key did anything, so a change within
    // the same scene and dialogs doesn't count.
    return fmt::format("{} [{}]", Stage::SceneName(), fmt::join(OpenDialogs(), ", "));
  }

  // A way out by its name, the least tried first; or else any button.
  std::optional<SeenNode> WayOut(const std::map<std::string, int>& tried) {
    const std::vector<SeenNode> nodes = Tappable();
    if (nodes.empty()) return std::nullopt;
    const auto rank = [&tried](const SeenNode& seen) {
      const auto count = tried.find(seen.node->Path());
      const auto named = std::ranges::find_if(
          kWaysOut, [&](std::string_view way) { return StringUtil::Contains(seen.node->Name(), way); });
      // Pairs compare by tries first, then by place in kWaysOut. An untried "Settings" at (0, 14)
      // thus beats a "Home" tapped once at (1, 0), and a button with no such name ranks 15.
      return std::pair(count == tried.end() ? 0 : count->second, named - std::begin(kWaysOut));
    };
    const SeenNode& best = *std::ranges::min_element(nodes, {}, rank);
    // When even the best is a nameless button already tried, a random one breaks the cycle.
    if (const auto [times, way] = rank(best); times > 0 && way == std::ssize(kWaysOut)) {
      return nodes[Between(0, static_cast<int>(nodes.size()) - 1)];
    }
    return best;
  }

  // A button home first, then the back key; where that changes nothing, another way out.
  void GoHome() {
    // Whether home can be reached must not hang on where ToggleNetwork left the connection.
    Network::SetReachable(true);
    std::map<std::string, int> tried;
    for (int step = 0; step < kStepsHome; ++step) {
      RelaunchIfQuit();
      Wait(kSettle);
      if (AtHome()) return;
      const std::string before = Screenful();
      if (trace) fmt::print(stderr, "home from {}\n", before);
      std::optional<SeenNode> out = WayOut(tried);
      // Only a button named for home is tapped straight away; anything else waits until the back
      // key has had its turn.
      if (!out || out->node->Name().find("Home") == std::string::npos) {
        Back();
        Wait(kSettle);
        if (AtHome() || Screenful() != before) continue;
        // Looked up again, since the nodes may have changed during the back key and the wait.
        out = WayOut(tried);
      }
      // With nothing to tap, the next step waits and looks again.
      if (!out) continue;
      if (trace) fmt::print(stderr, "  tap {}\n", out->node->Path());
      ++tried[out->node->Path()];
      game->Tap(out->pixels.Center());
    }
    FAIL() << "home out of reach from " << Screenful() << " at " << Where();
  }

  // Actions, with a way home at each checkpoint.
  void Shake() {
    for (index = 0; index < actions; ++index) {
      Act();
      RelaunchIfQuit();
      ExpectSound();
      if (HasFatalFailure()) return;
      // The last action ends at home too: a run of 250 has checkpoints after 100, 200 and 250.
      if ((index + 1) % kCheckpointGap == 0 || index + 1 == actions) {
        GoHome();
        if (HasFatalFailure()) return;
      }
    }
  }

  uint64_t seed = kDefaultSeed;
  long actions = kDefaultActions;
  bool trace = false;
  long index = 0;
  std::string done = "launch";
  std::mt19937_64 random;
  std::map<std::string, int> tapped;
};

TEST_P(ShakeTest, RandomInputBreaksNothingAndHomeStaysInReach) {
  if (GetParam().coins) options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, *GetParam().coins);
  LaunchAtLevel(GetParam().level);
  try {
    // An exception from a helper would otherwise be reported without the seed and action needed to
    // replay it.
    Shake();
  } catch (const std::exception& error) {
    FAIL() << error.what() << " at " << Where();
  }
}

// The word-search battle and the wheel game open on reaching 12 and 27, and only then, for a day;
// a match costs more than a new player holds.
constexpr int kPurse = 1000;
// Limits each single pause or jump, not their sum over a run.
constexpr double kShortAway = kHour;
INSTANTIATE_TEST_SUITE_P(FromSaves, ShakeTest,
                         testing::Values(Start{1}, Start{25}, Start{120}, Start{1105},
                                         Start{12, kPurse, kShortAway}, Start{27, kPurse, kShortAway}));

}  // namespace
}  // namespace brisvane
