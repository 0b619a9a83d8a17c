/*
 * Runs the whole game without a window, on a virtual clock and a seeded random source. Each input
 * is handed to the engine and followed by one frame, so its effect is there when the call returns.
 * Look, State and Shot then report what is visible, what is stored and what was drawn.
 */
#include "driver/driver.h"

#include <chrono>

#include "app/game.h"
#include "driver/game_state.h"
#include "driver/sight.h"
#include "engine/net/http.h"
#include "engine/scene/stage_view.h"
#include "engine/storage/preferences.h"
#include "frame/host/host.h"

namespace brisvane {
namespace {

Json TextArray(const std::vector<std::string>& texts) { return Json::Array({texts.begin(), texts.end()}); }

Json Describe(const SeenNode& seen) {
  const auto rounded = [](float value) { return Json(static_cast<int>(std::lround(value))); };
  const Rect& box = seen.pixels;
  return Json::Object({{"path", seen.node->Path()},
                       {"rect", Json::Array({rounded(box.min.x), rounded(box.min.y), rounded(box.Width()),
                                             rounded(box.Height())})},
                       {"text", seen.text},
                       {"image", seen.image},
                       {"tappable", seen.tappable}});
}

}  // namespace

// Clock, seed, screen size and preferences are set before the game starts, since it may read them
// while launching. Host calls are recorded from before the start too, so those of the launch are
// included. A constructor that throws gets no destructor call, so the run is ended here before the
// error goes on.
Driver::Driver(const DriverOptions& options) : timeFrame(options.timeFrame) {
  try {
    Clock::UseVirtual(options.time);
    Random::SeedRun(options.seed);
    Screen::Resize(options.launch.size);
    OpenDataFolder(options.launch);
    for (const auto& [key, value] : options.prefs.Members()) {
      value.IsInteger() ? Preferences::SetInt(key, value.AsInt())
                        : Preferences::SetString(key, value.AsString());
    }
    Host::RecordCalls();
    StartGame(options.launch);
    Frame();
  } catch (...) {
    App::EndRun();
    throw;
  }
}

Driver::~Driver() { App::EndRun(); }

// After quitting this does nothing, so input methods may still be called. While paused the clock
// moves on by a frame, but the game takes only its paused step.
void Driver::Frame() {
  if (App::IsQuitting()) return;
  if (App::IsPaused()) {
    Clock::Skip(App::kFrameTime);
    App::StepPaused();
  } else if (timeFrame) {
    TimedStep();
  } else {
    App::Step(App::kFrameTime);
  }
}

// The window's own rule, timed with the frame: a list equal to the last one shown is not drawn again.
void Driver::TimedStep() {
  // On the virtual clock the frame would wait for the answers under way; a window's never does.
  Http::Settle();
  const auto start = std::chrono::steady_clock::now();
  App::Step(App::kFrameTime, [this] {
    StageView().Paint(list);
    if (list == shown) return;
    // The swap keeps the new list for the next comparison and leaves the old one to be painted
    // over, so presents counts only the frames that changed.
    std::swap(list, shown);
    ++presents;
  });
  timeFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Rounds to whole frames, so less than half a frame runs none. The loop also ends as soon as the
// game quits.
void Driver::Wait(double seconds) {
  for (auto frames = std::llround(seconds / App::kFrameTime); frames > 0 && !App::IsQuitting(); --frames)
    Frame();
}

void Driver::Press(Vec2 pixel) {
  Input::Press(pixel);
  Frame();
}

void Driver::Move(Vec2 pixel) {
  Input::Move(pixel);
  Frame();
}

void Driver::Release() {
  Input::Release();
  Frame();
}

// Press and release each take a frame, so the game sees the pointer down in one and up in the
// next.
void Driver::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

// The node is looked up among those visible now, and its centre is pressed. A path that is not on
// show throws instead of tapping nothing.
void Driver::Tap(std::string_view path) {
  const auto seen = Sight().Find(path);
  if (!seen) throw std::runtime_error(fmt::format("no visible node {}", path));
  Tap(seen->pixels.Center());
}

void Driver::Back() {
  Input::PressBack();
  Frame();
}

void Driver::Type(std::string_view text) {
  Input::Type(text);
  Frame();
}

void Driver::SetPaused(bool paused) {
  App::SetPaused(paused);
  Frame();
}

// The game is paused before it quits, and no frame is run in between or after.
void Driver::Quit() {
  App::SetPaused(true);
  App::Quit();
}

void Driver::SkipClock(double seconds) { Clock::Skip(seconds); }

Json Driver::Look() const {
  Json nodes = Json::Array();
  for (const SeenNode& seen : Sight().Nodes()) nodes.Add(Describe(seen));
  return Json::Object(
      {{"scene", Stage::SceneName()}, {"dialogs", TextArray(OpenDialogs())}, {"nodes", std::move(nodes)}});
}

Json Driver::State() {
  return Json::Object({{"prefs", Preferences::All()},
                       {"board", BoardState()},
                       {"host", Json::Array(Host::TakeCalls())},
                       {"errors", TextArray(Log::TakeErrors())},
                       {"quit", App::IsQuitting()}});
}

void Driver::Shot(const std::string& file) const {
  if (!App::Screenshot().WritePng(file)) throw std::runtime_error("cannot write " + file);
}

}  // namespace brisvane
