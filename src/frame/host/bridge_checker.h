#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct BridgeChecker {
  // At start-up: keeps the first keyword that the host gives, and lets the A/B tests read their group.
  static void Check();
};

}  // namespace brisvane
