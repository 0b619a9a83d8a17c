/*
 * Adds each frame's time to a running sum and pays it out in whole ticks; what is left over waits
 * for the next frame.
 */
#include "frame/time/frame_timer.h"

namespace brisvane {

REGISTER_COMPONENT(FrameTimer);

void FrameTimer::Play() {
  elapsedTime = 0;
  isRunning = true;
  isPaused = false;
}

void FrameTimer::Stop() {
  isRunning = false;
  isPaused = false;
}

void FrameTimer::Advance(float deltaTime) {
  if (!isAlive || !isRunning || isPaused || deltaTime <= 0) return;
  // The floor keeps the loop below finite when frameTime is zero or negative.
  const float tick = std::max(frameTime, MinFrameTime);
  elapsedTime += deltaTime;
  // With a tick of 1, 0.75 carried over and a delta of 1.5 make 2.25: two ticks, and 0.25 stays.
  while (elapsedTime >= tick) {
    elapsedTime -= tick;
    OnFrameUpdated();
  }
  OnTimeUpdated(deltaTime);
}

void FrameTimer::Destroyed() {
  onFrameUpdated = nullptr;
  onTimeUpdated = nullptr;
}

void FrameTimer::OnFrameUpdated() {
  // Called through a copy, so that a callback may replace or clear the member while it runs.
  if (const auto callback = onFrameUpdated) callback(frameTime);
}

void FrameTimer::OnTimeUpdated(float deltaTime) {
  if (const auto callback = onTimeUpdated) callback(deltaTime, frameTime);
}

}  // namespace brisvane
