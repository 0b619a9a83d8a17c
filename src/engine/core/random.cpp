/*
 * Draws repeatable numbers, with separate streams that all descend from one seed.
 */
#include "engine/core/random.h"

#include <random>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Sources {
  explicit Sources(uint64_t seed = std::random_device()()) : seeds(seed) {}
  Random seeds;
  // `seeds` must be declared first, because this member and the next draw their seeds from it.
  Random shared{seeds.Next()};
  Random cosmetic{seeds.Next()};
};
RunState<Sources> sources;

}  // namespace

// Assigns in place, so references from Shared or Cosmetic stay valid and restart with the new
// seed.
void Random::SeedRun(uint64_t seed) { *sources = Sources(seed); }
Random& Random::Shared() { return sources->shared; }
Random Random::Fresh() { return Random(sources->seeds.Next()); }
Random& Random::Cosmetic() { return sources->cosmetic; }

// The SplitMix64 recurrence.
uint64_t Random::Next() {
  uint64_t mixed = state += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, as the distance between two ints can exceed an int. For 3 and 7 the span is 4,
  // giving 3 to 6.
  const uint64_t span = int64_t{high} - low;
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float Random::Range(float low, float high) {
  // All 24 bits set, so it serves as mask and divisor, and a float holds each step exactly.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return low + (high - low) * (static_cast<float>(Next() & kSteps) / kSteps);
}

}  // namespace engine
