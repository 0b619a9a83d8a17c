#pragma once

#include <gmock/gmock.h>

#include "frame/prelude.h"
#include "support/temp_folder.h"

namespace engine {

// One run of the engine on a virtual clock, an empty stage and a fresh data folder. An error in the log fails
// the test, unless the test took it with ExpectError.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kStartTime = 1790000000;

  EngineTest();
  ~EngineTest() override;

  // Ends the run and begins another on the same data folder, at the same date.
  void Restart();

  static void Frames(int count = 1);
  static void Wait(double seconds);

  // Instantiates a template written in the test.
  static Handle<Node> Build(std::string_view json);

  // Through the real input path, a frame for each step. Places are in canvas units from the centre.
  static void Press(Vec2 place);
  static void DragTo(Vec2 place);
  static void Release();
  static void Tap(Vec2 place);
  static void Tap(NodeRef node);

  // Some error since the last call holds this text.
  static void ExpectError(std::string_view text);

 private:
  void BeginRun(double unixNow);

  TempFolder dataFolder;
};

}  // namespace engine
