#pragma once

#include "engine/core/callback.h"
#include "engine/graphics/bitmap.h"

namespace engine {

// One run of the game: its frames, its pauses and its end.
class App {
 public:
  static constexpr float kFrameTime = 1.f / 60;

  // Runs one frame of `seconds`. `draw` is called at the point where the stage is ready to be seen.
  static void Step(float seconds, const Action& draw = nullptr);
  // Updates and lays out the stage without time passing, input or routines, so that whatever
  // follows a place frame by frame can catch up with a new shape of screen.
  static void StepStill();

  // While the app is paused no frame runs, but transfers go on: the pause itself may start one.
  static void StepPaused();
  static void SetPaused(bool paused);
  static bool IsPaused();

  // The run ends after this frame, so that what follows the request still happens.
  static void Quit();
  static bool IsQuitting();

  // Destroys the stage, saves, and resets all static state; another run may follow.
  static void EndRun();

  // The stage as the window would show it.
  static Bitmap Screenshot();
};

}  // namespace engine
