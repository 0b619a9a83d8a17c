/*
 * Runs one game at a time through the driver and files the length of its frames. Taps, drags and
 * waits all move the game on by frames, and the hook set in the constructor passes each reported
 * length to the ledger. The ledger's current label or opening decides where that length goes, so
 * PlayIn or Open has to come before the frames it is meant to cover. LaunchAtLevel comes first of
 * all, since there is no game to act on until then.
 */
#include "speed/player.h"

#include <fmt/format.h>

#include "driver/game_state.h"
#include "driver/hand.h"
#include "driver/sight.h"
#include "frame/scenes/scene_navigator.h"

namespace brisvane {
namespace {

constexpr double kTapPause = 0.25;
constexpr double kPercentile = 0.99;
constexpr double kMilliseconds = 1000;

std::vector<std::string> TappablePaths() {
  std::vector<std::string> paths;
  for (const SeenNode& seen : Sight().Nodes()) {
    if (seen.tappable && seen.node->TakesTaps()) paths.push_back(seen.node->Path());
  }
  return paths;
}

// Nearest rank on a sorted copy: 250 frames give ceil(247.5) = 248, so the value at index 247. The
// list must hold at least one frame, which Report can rely on because Count creates a list only to
// add to it.
double Percentile(std::vector<double> frames) {
  std::ranges::sort(frames);
  const auto rank = static_cast<size_t>(std::ceil(kPercentile * static_cast<double>(frames.size())));
  return frames[std::max<size_t>(rank, 1) - 1];
}

}  // namespace

void FrameLedger::PlayIn(std::string newLabel, std::string newScene) {
  label = std::move(newLabel);
  scene = std::move(newScene);
  opening.clear();
}

void FrameLedger::Open(std::string newOpening) {
  opening = std::move(newOpening);
  // Repeated openings of one name each get their own entry, and Count raises only the last.
  worstOpenings.emplace_back(opening, 0);
}

// An open opening takes every frame, whatever the scene, until PlayIn clears it. With both opening
// and label empty, the frame is dropped.
void FrameLedger::Count(double seconds) {
  if (!opening.empty()) {
    worstOpenings.back().second = std::max(worstOpenings.back().second, seconds);
  } else if (!label.empty() && Stage::SceneName() == scene && !SceneNavigator::IsInTransition) {
    played[label].push_back(seconds);
  }
}

std::vector<Json> FrameLedger::Report() const {
  std::vector<Json> lines;
  for (const auto& [name, frames] : played) {
    lines.push_back(Json::Object({{"scene", name},
                                  {"frames", static_cast<int>(frames.size())},
                                  {"p99_ms", Percentile(frames) * kMilliseconds},
                                  {"worst_ms", std::ranges::max(frames) * kMilliseconds}}));
  }
  for (const auto& [name, worst] : worstOpenings)
    lines.push_back(Json::Object({{"opening", name}, {"worst_ms", worst * kMilliseconds}}));
  return lines;
}

Player::Player() {
  Log::PrintFrom(Log::Level::Error);
  // The hook holds this player's address, so the player must not move while a game can call it.
  options.timeFrame = [this](double seconds) { ledger.Count(seconds); };
}

Player::~Player() { EndRun(); }

// A returning player, in a data folder of their own, with the tutorials, the level's chapter talk and the
// day's rewards behind them.
void Player::LaunchAtLevel(int level) {
  game.reset();
  options.launch.dataDir = fmt::format("{}/data{}", folder.Path(), ++launches);
  options.prefs = Json::Object();
  Hand::AssumeReturningPlayer(options.prefs, level, options.time);
  // The first frame loads the game, and belongs to the start-up.
  ledger.PlayIn("", "");
  game.emplace(options);
  ledger.Open(fmt::format("splash to home at level {}", level));
  WaitForScene("Home");
}

void Player::WaitUntil(const std::function<bool()>& done, std::string_view what, double patience) {
  // Patience is counted in game time, not by the clock. The condition is tested before the first
  // frame, and frames it runs itself, as a tap inside it does, do not use up patience.
  for (double waited = 0; !done(); waited += App::kFrameTime) {
    if (waited > patience) {
      throw std::runtime_error(fmt::format("waited in vain for {} in {}, dialogs [{}], tappable [{}]", what,
                                           Stage::SceneName(), fmt::join(OpenDialogs(), ", "),
                                           fmt::join(TappablePaths(), ", ")));
    }
    game->Frame();
  }
}

void Player::WaitForScene(std::string_view name) {
  WaitUntil([&] { return Stage::SceneName() == name && !SceneNavigator::IsInTransition; }, name, 30);
}

void Player::WaitForDialog(std::string_view name) {
  WaitUntil([&] { return std::ranges::count(OpenDialogs(), name) > 0; }, name, 30);
}

void Player::Tap(std::string_view path) {
  RestingTarget target(path);
  WaitUntil([&] { return target.IsReady(); }, fmt::format("a chance to tap {}", path), 30);
  game->Tap(target.Place());
  Wait(kTapPause);
}

void Player::Drag(const std::vector<Vec2>& pixels) {
  Hand::Drag(*game, pixels);
  Wait(kTapPause);
}

}  // namespace brisvane
