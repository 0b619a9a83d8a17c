#pragma once

#include <exception>
#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Logs the exception being handled.
void LogCaughtException();

// Runs a callback; an exception is logged as an error and ends that callback only.
template <class Function>
void RunContained(Function&& function) {
  try {
    function();
  } catch (...) {
    LogCaughtException();
  }
}

// Runs a stored callback if there is one, and forgets it first, so that it cannot run twice.
inline void RunOnce(Action& action) {
  if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace engine
