/*
 * Turns a list of points into arrival times, then finds for a given time how much of the walk is
 * done.
 */
#include "crossword/rules/path_calculator.h"

namespace brisvane::CrossChallenge {

void PathCalculator::Reset(float speed, std::vector<Vec2> points) {
  positions = std::move(points);
  costTime = {0};
  for (size_t i = 1; i < positions.size(); ++i) {
    costTime.push_back(costTime.back() + glm::distance(positions[i - 1], positions[i]) / speed);
  }
}

std::vector<Vec2> PathCalculator::CalculatePath(float time,
                                                const std::function<void(size_t)>& callback) const {
  std::vector<Vec2> points{positions.at(0)};
  size_t segment = 0;
  // Points (0,0), (3,4), (3,10) at speed 5 are reached at 0, 1 and 2.2, so time 1.6 is halfway
  // along segment 1, at (3,7). Past the end, segment is the last point's index.
  for (; segment + 1 < positions.size() && time > costTime[segment + 1]; ++segment)
    points.push_back(positions[segment + 1]);
  if (segment + 1 < positions.size()) {
    const float length = costTime[segment + 1] - costTime[segment];
    // Two equal points at the start would otherwise divide by zero.
    const float fraction = length > 0 ? std::clamp((time - costTime[segment]) / length, 0.f, 1.f) : 1;
    points.push_back(glm::mix(positions[segment], positions[segment + 1], fraction));
  }
  if (callback) callback(segment);
  return points;
}

}  // namespace brisvane::CrossChallenge
