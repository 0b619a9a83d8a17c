/*
 * Draws booleans of a given chance and picks random indices outside an exclusion list.
 */
#include "frame/helpers/random_util.h"

namespace brisvane {

bool RandomUtil::GetBool(double value) {
  Random random = Random::Fresh();
  return GetBool(random, value);
}

bool RandomUtil::GetBool(Random& random, double value) {
  constexpr int kSteps = 1 << 30;
  // The upper bound is never drawn, so a value of 0 is never true and 1 always is.
  return random.Range(0, kSteps) < value * kSteps;
}

int RandomUtil::PickIndex(int count, const std::vector<int>& excludes) {
  if (count < std::ssize(excludes)) return -1;
  std::vector<int> candidates;
  for (int index = 0; index < count; ++index) {
    // Duplicate or out-of-range exclusions remove nothing more here, though they count in the size
    // check above.
    if (std::ranges::count(excludes, index) == 0) candidates.push_back(index);
  }
  return candidates.at(Random::Shared().Range(0, static_cast<int>(candidates.size())));
}

}  // namespace brisvane
