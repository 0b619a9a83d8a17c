#include "support/play_test.h"

#include <fmt/format.h>

#include "commerce/rules/user_strategy.h"
#include "engine/storage/files.h"
#include "frame/helpers/string_util.h"
#include "frame/host/host.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr float kRestingPixels = 1;
constexpr float kPixelsPerDragStep = 12;
constexpr Vec2 kShotSizes[] = {{540, 960}, {411, 960}, {720, 960}};
constexpr int kShotGap = 12;

std::string Report() {
  std::vector<std::string> buttons;
  for (const SeenNode& seen : Sight().Nodes()) {
    if (seen.tappable && seen.node->TakesTaps()) buttons.push_back(seen.node->Path());
  }
  return fmt::format("scene {}, dialogs [{}], tappable [{}]", Stage::SceneName(),
                     fmt::join(OpenDialogs(), ", "), fmt::join(buttons, ", "));
}

bool Holds(const Json& call, std::string_view words) { return call.Dump().find(words) != std::string::npos; }

Bitmap SideBySide(const Bitmap& left, const Bitmap& right) {
  Bitmap both = Bitmap::Filled(left.width + kShotGap + right.width, right.height, {0, 0, 0, 255});
  for (int y = 0; y < right.height; ++y) {
    std::copy_n(&left.At(0, y), left.width, &both.At(0, y));
    std::copy_n(&right.At(0, y), right.width, &both.At(left.width + kShotGap, y));
  }
  return both;
}

}  // namespace

PlayTest::PlayTest() {
  Log::PrintFrom(Log::Level::Error);
  Log::TakeErrors();
  Log::TakeLines();
  options.launch.dataDir = folder.Path() + "/data";
}

PlayTest::~PlayTest() {
  Quit();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void PlayTest::Launch() {
  Quit();
  Files::SkipSyncing();
  game.emplace(options);
  options.prefs = {};
}

void PlayTest::LaunchAtLevel(int level) {
  Quit();
  const auto assume = [this](std::string_view key, Json value) {
    if (!options.prefs.Has(key)) options.prefs.Set(key, std::move(value));
  };
  assume(UserStrategy::PREF_KEY_LAUNCH_COUNT, 1);
  assume(PrefKeys::MAX_PASSED_LEVEL, level - 1);
  assume(PrefKeys::PREF_KEY_ESCAPED, level > GameData::ESAPE_LEVEL ? 1 : 0);
  assume(PrefKeys::IS_ALL_GUIDES_COMPLETED, 1);
  assume(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, 1);
  assume(fmt::format("{}_{}", PrefKeys::IS_SHOW_NEW_TASK, level), 0);
  const std::string now = DateTime::LocalFromUnix(options.time).ToString();
  assume(PrefKeys::LANDING_SHOW_DATE_TIME, now);
  assume(PrefKeys::KEY_LAST_HOME_HILL_SHOW_DATE, now);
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
  options.launch.hostConfig = folder.Path() + "/host.json";
  Files::Save(options.launch.hostConfig, json);
}

void PlayTest::WaitUntil(const std::function<bool()>& done, std::string_view what, double patience) {
  for (double waited = 0; !done(); waited += App::kFrameTime) {
    if (waited > patience) throw std::runtime_error(fmt::format("waited in vain for {}; {}", what, Report()));
    game->Frame();
  }
}

void PlayTest::WaitForScene(std::string_view name) {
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
  std::optional<Vec2> place;
  const auto isReady = [&] {
    const auto before = std::exchange(
        place, CanTap(path) ? std::optional(Sight().Find(path)->pixels.Center()) : std::nullopt);
    return before && place && glm::distance(*before, *place) < kRestingPixels;
  };
  WaitUntil(isReady, fmt::format("a chance to tap {}", path));
  game->Tap(*place);
}

void PlayTest::Drag(const std::vector<Vec2>& pixels) {
  game->Press(pixels.at(0));
  for (size_t i = 1; i < pixels.size(); ++i) {
    const float steps = std::ceil(glm::distance(pixels[i - 1], pixels[i]) / kPixelsPerDragStep);
    for (float step = 1; step <= steps; ++step) game->Move(glm::mix(pixels[i - 1], pixels[i], step / steps));
  }
  game->Release();
}

bool PlayTest::CanTap(std::string_view path) {
  const auto seen = Sight().Find(path);
  const Button* button = seen ? seen->node->GetAbove<Button>() : nullptr;
  return seen && seen->tappable && (!button || button->IsInteractable());
}

bool PlayTest::SeesText(std::string_view words) {
  return std::ranges::any_of(Sight().Nodes(),
                             [&](const SeenNode& seen) { return StringUtil::Contains(seen.text, words); });
}

std::string PlayTest::TextOf(std::string_view path) {
  const auto seen = Sight().Find(path);
  return seen ? seen->text : "";
}

Vec2 PlayTest::PixelOf(NodeRef node) {
  return Screen::WorldToPixel(node->LocalToWorld(node->LocalRect().Center()));
}

bool PlayTest::IsOpen(std::string_view dialogName) {
  return std::ranges::count(OpenDialogs(), dialogName) > 0;
}

void PlayTest::Shot(std::string_view name) {
  const char* target = std::getenv("BRISVANE_SHOTS");
  if (!target) return;
  const Vec2 size = Screen::WindowSize();
  std::optional<Bitmap> sheet;
  for (const Vec2 shape : kShotSizes) {
    Screen::Resize(shape);
    sheet = sheet ? SideBySide(*sheet, App::Screenshot()) : App::Screenshot();
  }
  Screen::Resize(size);
  EXPECT_TRUE(sheet->WritePng(fmt::format("{}/{}.png", target, name)));
}

int PlayTest::CountHostCalls(std::string_view words) {
  return static_cast<int>(
      std::ranges::count_if(Host::TakeCalls(), [&](const Json& call) { return Holds(call, words); }));
}

void PlayTest::ExpectToldHost(std::initializer_list<std::string_view> words) {
  const std::vector<Json> calls = Host::TakeCalls();
  for (const std::string_view told : words) {
    EXPECT_TRUE(std::ranges::any_of(calls, [&](const Json& call) { return Holds(call, told); })) << told;
  }
}

}  // namespace brisvane
