#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// A walk at a steady speed along straight lines through at least one point.
class PathCalculator {
 public:
  PathCalculator(float speed, std::vector<Vec2> points) { Reset(speed, std::move(points)); }
  void Reset(float speed, std::vector<Vec2> points);

  // The points passed by then, and the place reached. The callback hears which segment that is on.
  std::vector<Vec2> CalculatePath(float time, const std::function<void(size_t)>& callback = nullptr) const;
  bool isFinished(float time) const { return time >= costTime.back(); }

 private:
  std::vector<Vec2> positions;
  // When each point is reached.
  std::vector<float> costTime;
};

}  // namespace brisvane::CrossChallenge
