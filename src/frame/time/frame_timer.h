#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Turns the frames' scaled time into ticks of one length. Setting: "frameTime".
class FrameTimer : public Component {
 public:
  static constexpr float MinFrameTime = 0.01f;

  // Once a tick, so a long frame calls it several times.
  std::function<void(float frameTime)> onFrameUpdated;
  // Once a frame, after its ticks.
  std::function<void(float deltaTime, float frameTime)> onTimeUpdated;

  void Play();
  void Stop();
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  void SetAliveTo(bool alive) { isAlive = alive; }
  void ChangeFrameTime(float seconds) { frameTime = seconds; }

  bool IsRunning() const { return isRunning; }
  bool IsPaused() const { return isPaused; }
  float FrameTime() const { return frameTime; }

  virtual void Advance(float deltaTime);

 protected:
  void Configure(const Json& settings) override { frameTime = settings["frameTime"].AsFloat(frameTime); }
  void Update() override { Advance(Clock::Delta()); }
  void Destroyed() override;

  virtual void OnFrameUpdated();
  virtual void OnTimeUpdated(float deltaTime);

 private:
  bool isRunning = false;
  bool isPaused = false;
  bool isAlive = true;
  float frameTime = 1;
  float elapsedTime = 0;
};

}  // namespace brisvane
