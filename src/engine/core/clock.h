#pragma once

#include <cstdint>

namespace engine {

// Every reading of time, in seconds. On a virtual clock nothing depends on the machine's.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;

  // This frame's length and the sum of all frames: scaled by the time scale, or not.
  static float Delta();
  static double Time();
  static float RealDelta();
  static double RealTime();
  static int64_t Frame();

  static float TimeScale();
  static void SetTimeScale(float scale);

  // The device's date as Unix time.
  static double UnixNow();
  // Never set back, and keeps running while the app is paused.
  static double Monotonic();

  static void BeginFrame(float realDelta);
  static void UseVirtual(double unixNow);
  static bool IsVirtual();
  // Lets virtual time pass without any frame, as it does while a phone sleeps.
  static void Skip(double seconds);
};

}  // namespace engine
