/*
 * Runs the whole game for a test and works it like a player, by looking for what is on screen and
 * tapping it. Options gathered beforehand go into the next launch, and quitting carries the game's
 * time over to the one after. The waits share WaitUntil, which steps frames until a condition
 * holds or throws with a report of the screen. Checks on the host read the calls it has recorded.
 */
#include "support/play_test.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/storage/files.h"
#include "frame/helpers/string_util.h"
#include "frame/host/host.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr Vec2 kShotSizes[] = {{540, 960}, {450, 1050}, {768, 1024}};
constexpr int kShotGap = 12;
// Enough for what waits for the layout to settle before it follows its spot.
constexpr int kFramesToFollow = 4;

void ResizeAndFollow(Vec2 shape) {
  Screen::Resize(shape);
  for (int frame = 0; frame < kFramesToFollow; ++frame) App::StepStill();
}

// Goes into the message of a wait that failed, to show where the game was stuck and what could
// have been tapped.
std::string Report() {
  std::vector<std::string> buttons;
  for (const SeenNode& seen : Sight().Nodes()) {
    if (seen.tappable && seen.node->TakesTaps()) buttons.push_back(seen.node->Path());
  }
  return fmt::format("scene {}, dialogs [{}], tappable [{}]", Stage::SceneName(),
                     fmt::join(OpenDialogs(), ", "), fmt::join(buttons, ", "));
}

// Searches the call as dumped text, so the words may match its method name as well as an argument.
bool Holds(const Json& call, std::string_view words) { return call.Dump().find(words) != std::string::npos; }

// Top-aligned on black, since the shapes differ in height.
Bitmap SideBySide(const Bitmap& left, const Bitmap& right) {
  // Pictures of 540 by 960 and 450 by 1050 make a sheet of 1002 by 1050; adding one of 768 by 1024
  // widens it to 1782.
  Bitmap both = Bitmap::Filled(left.width + kShotGap + right.width, std::max(left.height, right.height),
                               {0, 0, 0, 255});
  // Copied row by row, since a row of the sheet is longer than one of the picture.
  for (int y = 0; y < left.height; ++y) std::copy_n(&left.At(0, y), left.width, &both.At(0, y));
  for (int y = 0; y < right.height; ++y)
    std::copy_n(&right.At(0, y), right.width, &both.At(left.width + kShotGap, y));
  return both;
}

}  // namespace

PlayTest::PlayTest() {
  Log::PrintFrom(Log::Level::Error);
  Log::TakeErrors();
  Log::TakeLines();
  // The same folder serves every launch of a test, so a later game finds what an earlier one
  // saved.
  options.launch.dataDir = folder.Path() + "/data";
}

PlayTest::~PlayTest() {
  // Errors raised while the game closes should count, so it quits before the log is read.
  Quit();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void PlayTest::Launch() {
  // Comes before the new game is made, because it writes the old game's time into the options
  // handed over below.
  Quit();
  Files::SkipSyncing();
  game.emplace(options);
  // Preferences are meant for one launch; given again, they would overwrite what the game has
  // saved since.
  options.prefs = {};
}

void PlayTest::LaunchAtLevel(int level) {
  // Brings options.time up to date before it is used below. The Quit inside Launch then finds no
  // game and changes nothing.
  Quit();
  Hand::AssumeReturningPlayer(options.prefs, level, options.time);
  Launch();
  WaitForScene("Home");
}

void PlayTest::EnterLevel() {
  Tap("Home/PlayButton");
  WaitForScene("Synopsis");
}

void PlayTest::Quit() {
  if (game) options.time = Clock::UnixNow();
  game.reset();
}

void PlayTest::ConfigureHost(std::string_view json) {
  // Takes effect with the next launch, when the options are handed over.
  options.launch.hostConfig = folder.Path() + "/host.json";
  Files::Save(options.launch.hostConfig, json);
}

void PlayTest::WaitUntil(const std::function<bool()>& done, std::string_view what, double patience) {
  // Needs a launched game. The condition is tested before the first frame, so one that already
  // holds costs no time. Patience is counted in game time, a frame at a time, not in real seconds.
  for (double waited = 0; !done(); waited += App::kFrameTime) {
    if (waited > patience) throw std::runtime_error(fmt::format("waited in vain for {}; {}", what, Report()));
    game->Frame();
  }
}

void PlayTest::WaitForScene(std::string_view name) {
  // The name alone is not enough, since the scene may still be in transition.
  WaitUntil([&] { return Stage::SceneName() == name && !SceneNavigator::IsInTransition; }, name);
}

void PlayTest::WaitForDialog(std::string_view name) {
  WaitUntil([&] { return IsOpen(name); }, name);
}

void PlayTest::WaitForNoDialog() {
  WaitUntil([] { return OpenDialogs().empty(); }, "every dialog to close");
}

void PlayTest::WaitToSee(std::string_view path) {
  WaitUntil([&] { return Sees(path); }, path);
}

void PlayTest::Tap(std::string_view path) {
  RestingTarget target(path);
  // If the target does not become ready the wait throws, and nothing is tapped.
  WaitUntil([&] { return target.IsReady(); }, fmt::format("a chance to tap {}", path));
  game->Tap(target.Place());
}

void PlayTest::Drag(const std::vector<Vec2>& pixels) { Hand::Drag(*game, pixels); }

bool PlayTest::SeesText(std::string_view words) {
  return std::ranges::any_of(Sight().Nodes(),
                             [&](const SeenNode& seen) { return StringUtil::Contains(seen.text, words); });
}

std::string PlayTest::TextOf(std::string_view path) {
  const auto seen = Sight().Find(path);
  // Empty both for a node that is not seen and for one without text, so it cannot tell the two
  // apart.
  return seen ? seen->text : "";
}

bool PlayTest::IsOpen(std::string_view dialogName) {
  return std::ranges::count(OpenDialogs(), dialogName) > 0;
}

void PlayTest::Shot(std::string_view name) {
  const char* target = std::getenv("BRISVANE_SHOTS");
  // Without a folder for the pictures the screen is not even resized.
  if (!target) return;
  const Vec2 size = Screen::WindowSize();
  std::optional<Bitmap> sheet;
  for (const Vec2 shape : kShotSizes) {
    ResizeAndFollow(shape);
    sheet = sheet ? SideBySide(*sheet, App::Screenshot()) : App::Screenshot();
  }
  // Back to the size from before, so that the rest of the test meets the layout it had.
  ResizeAndFollow(size);
  EXPECT_TRUE(sheet->WritePng(fmt::format("{}/{}.png", target, name)));
}

int PlayTest::CountHostCalls(std::string_view words) {
  // Taking the calls empties the record, so a second count covers only what came after the first.
  return static_cast<int>(
      std::ranges::count_if(Host::TakeCalls(), [&](const Json& call) { return Holds(call, words); }));
}

void PlayTest::ExpectToldHost(std::initializer_list<std::string_view> words) {
  // Taken once for all the words; taking them inside the loop would leave nothing for the second.
  // The words may be found in any call and in any order.
  const std::vector<Json> calls = Host::TakeCalls();
  for (const std::string_view told : words) {
    EXPECT_TRUE(std::ranges::any_of(calls, [&](const Json& call) { return Holds(call, told); })) << told;
  }
}

}  // namespace brisvane
