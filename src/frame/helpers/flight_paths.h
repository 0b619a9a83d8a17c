// The curves along which coins, stars and letters fly, in world units.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class ParticleMoveType { LeftUp, RightUp, Circle };

struct GetMovePath {
  // 100 points along a bent curve, of which the last half or more rest on the end point.
  static std::vector<Vec2> GetCoinsMovePath(Vec2 startPos, Vec2 endPos, ParticleMoveType type);
};

// A uniform Catmull-Rom spline.
struct PathGenerator {
  // smooth * (points + 2) samples, after the first point and up to the last.
  static std::vector<Vec2> GetSmoothPoints(const std::vector<Vec2>& points, int smooth);
  // The path between two phantom points that give its ends their direction.
  static std::vector<Vec2> PathControlPointGenerator(const std::vector<Vec2>& path);
  static Vec2 Interp(const std::vector<Vec2>& pts, float t);
};

}  // namespace brisvane
