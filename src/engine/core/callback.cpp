/*
 * Rethrows the exception being handled to get at its message, so call it inside a catch block;
 * elsewhere the bare throw terminates the program.
 */
#include "engine/core/callback.h"

#include "engine/core/log.h"

namespace engine {

void LogCaughtException() {
  try {
    throw;
  } catch (const std::exception& exception) {
    Log::Error("A callback failed: {}", exception.what());
  } catch (...) {
    Log::Error("A callback failed");
  }
}

}  // namespace engine
