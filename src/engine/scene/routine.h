// Routines are coroutines that wait for time or frames. They are started on a host component with
// Component::Run and end with it, or when its node is deactivated.
//
//   Routine Door::Slam() { co_await Seconds(0.5f); Close(); }      ...      Run(Slam());
//
// Take parameters by value: a reference would dangle after the first wait.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace engine {

class Component;

struct Wait {
  enum class Kind { Frame, Scaled, Real, EndOfFrame };
  Kind kind = Kind::Frame;
  float seconds = 0;
};

// All but EndOfFrame resume in a later frame, even for 0 seconds.
inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { LogCaughtException(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

 private:
  friend class Routines;
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame started) : frame(started) {}

  Frame frame;
};

struct RunningRoutine;

class RoutineHandle {
 public:
  bool IsRunning() const;
  // Safe on an empty handle, and from inside the routine, which then ends at its next wait.
  void Stop();

 private:
  friend class Routines;
  std::weak_ptr<RunningRoutine> running;
};

// The scheduler behind Component::Run.
class Routines {
 public:
  static RoutineHandle Start(Component& host, Routine routine, std::shared_ptr<void> keepAlive = nullptr);
  static void StopAll(const Component& host);
  static void ResumeDue();
  static void ResumeEndOfFrame();

 private:
  static void Resume(RunningRoutine& running);
  static void ResumeThose(bool (*isDue)(const RunningRoutine&));
};

}  // namespace engine
