#pragma once

#include <climits>

#include "frame/prelude.h"

namespace brisvane {

// Flags: a player can be in several tests.
enum class MultiTesting { None = 0, GamePlay = 1, MaxValue = INT_MIN };
enum class TestingMode { None, B, C, D, E, F, G, H };

// The A/B tests that this player is in, as the host last reported them.
class TestStrategy {
 public:
  static void Check(bool first);
  static bool TryEnter(MultiTesting testing);
  static TestingMode GetTestingMode(MultiTesting testing);
  // In the game-play test, and in this variant of it.
  static bool IsGamePlay(TestingMode mode);
};

}  // namespace brisvane
