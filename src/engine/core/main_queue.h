#pragma once

#include "engine/core/callback.h"

namespace engine {

// Answers from outside the game wait here for the start of the next frame.
class MainQueue {
 public:
  // May be called from any thread.
  static void Post(Action action);
  // Runs what was posted before this call.
  static void Deliver();
};

}  // namespace engine
