#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Rectangles that touch overlap.
struct GeoUtil {
  // Bottom left, top left, top right, bottom right.
  using Corners = std::array<Vec2, 4>;

  static bool Overlaps(const Node& a, const Node& b);
  static bool Overlaps(const Corners& a, const Corners& b);
  static bool Overlaps(const Rect& rectA, const Rect& rectB);
};

struct BezierUtil {
  // Quadratic, whatever the name says.
  static Vec2 CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2);
  // Without the start point, with the end point.
  static std::vector<Vec2> GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint, int segmentNum);
};

}  // namespace brisvane
