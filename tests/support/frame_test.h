#pragma once

#include "frame/base/keep_alive.h"
#include "frame/reg.h"
#include "support/engine_test.h"

namespace brisvane {

// The frame's own services on an empty stage, without the game.
class FrameTest : public EngineTest {
 protected:
  FrameTest() {
    Reg::ScreenSize = Screen::CanvasSize();
    for (const char* name : {"AudioManager", "CacheManager", "SceneNavigator"}) CreateKeepAliveObject(name);
  }

  static void Back() {
    Input::PressBack();
    Frames();
  }
};

}  // namespace brisvane
