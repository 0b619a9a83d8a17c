#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

// A small generator whose numbers are the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  // Makes every generator below repeatable. Without it they start from the machine's entropy.
  static void SeedRun(uint64_t seed);
  static Random& Shared();
  static Random Fresh();
  // For sparks and shakes, so that a change of looks leaves the game's own draws alone.
  static Random& Cosmetic();

  uint64_t Next();
  // From `low` up to but excluding `high`; `low` when the range is empty.
  int Range(int low, int high);
  // Both ends are possible.
  float Range(float low, float high);
  float Value() { return Range(0.f, 1.f); }

  template <class Items>
  void Shuffle(Items& items) {
    for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last) {
      std::swap(items[last], items[Range(0, last + 1)]);
    }
  }

 private:
  uint64_t state;
};

}  // namespace engine
