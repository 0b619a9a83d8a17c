/*
 * Gives each test a repeatable run of the engine, with a virtual clock, a fixed random seed and
 * its own data folder. Time passes only as frames are stepped, and the input helpers step one
 * after each action so that it takes effect.
 */
#include "support/engine_test.h"

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

Vec2 ToPixel(Vec2 place) { return Screen::CanvasToPixel().Apply(place); }

}  // namespace

EngineTest::EngineTest() {
  Log::PrintFrom(Log::Level::Error);
  // Drops errors left in the log by an earlier test, which would otherwise fail this one.
  Log::TakeErrors();
  Log::TakeLines();
  BeginRun(kStartTime);
}

void EngineTest::BeginRun(double unixNow) {
  Clock::UseVirtual(unixNow);
  Random::SeedRun(1);
  Files::SkipSyncing();
  EXPECT_EQ(DataFolder::Open(dataFolder.Path() + "/data"), std::nullopt);
}

void EngineTest::Restart() {
  // Read before the run ends, because BeginRun sets the clock to the time it is given.
  const double now = Clock::UnixNow();
  App::EndRun();
  BeginRun(now);
}

EngineTest::~EngineTest() {
  // Ending the run first lets errors raised on the way out count as well.
  App::EndRun();
  EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void EngineTest::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) App::Step(App::kFrameTime);
}

// Rounds to whole frames, so less than half a frame steps none.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / App::kFrameTime))); }

Handle<Node> EngineTest::Build(std::string_view json) {
  // Numbers the templates, so that a second Build does not replace the content of the first.
  static int count = 0;
  const std::string path = fmt::format("Test/Template{}", ++count);
  Content::Override(path, std::string(json));
  return Instantiate(path);
}

void EngineTest::Press(Vec2 place) {
  Input::Press(ToPixel(place));
  Frames();
}

void EngineTest::DragTo(Vec2 place) {
  Input::Move(ToPixel(place));
  Frames();
}

void EngineTest::Release() {
  Input::Release();
  Frames();
}

void EngineTest::Tap(Vec2 place) {
  Press(place);
  Release();
}

void EngineTest::Tap(NodeRef node) { Tap(node->ToCanvas().Apply(node->LocalRect().Center())); }

void EngineTest::ExpectError(std::string_view text) {
  EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr(std::string(text))));
}

}  // namespace engine
