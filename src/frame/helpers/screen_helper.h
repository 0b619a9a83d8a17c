#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The canvas itself matches the height of a tablet-shaped screen, so no screen needs adapting.
struct ScreenHelper {
  // Decided at the first call, for the whole run.
  static bool IsPad();
};

}  // namespace brisvane
