#pragma once

#include "engine/core/clock.h"

namespace engine {

// Counts the real time of the frames that pass while it runs. It begins stopped, at 0.
class Stopwatch {
 public:
  double Seconds() const { return counted + (running ? Clock::RealTime() - since : 0); }
  void SetSeconds(double seconds) {
    counted = seconds;
    since = Clock::RealTime();
  }

  bool IsRunning() const { return running; }
  void SetRunning(bool value) {
    SetSeconds(Seconds());
    running = value;
  }

 private:
  double counted = 0;
  double since = 0;
  bool running = false;
};

}  // namespace engine
