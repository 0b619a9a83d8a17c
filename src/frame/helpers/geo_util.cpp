/*
 * Tests whether rectangles meet and samples quadratic Bezier curves. Nodes are turned into world
 * corners and then into a rectangle, so every Overlaps overload ends in the same test.
 */
#include "frame/helpers/geo_util.h"

namespace brisvane {
namespace {

GeoUtil::Corners WorldCorners(const Node& node) {
  const auto corner = [&](Vec2 fraction) { return node.LocalToWorld(node.LocalRect().At(fraction)); };
  return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

// Left and bottom come from corner 0, right from corner 3 and top from corner 1, so the order of
// Corners matters here.
Rect RectOf(const GeoUtil::Corners& corners) { return {corners[0], {corners[3].x, corners[1].y}}; }

}  // namespace

bool GeoUtil::Overlaps(const Node& a, const Node& b) { return Overlaps(WorldCorners(a), WorldCorners(b)); }
bool GeoUtil::Overlaps(const Corners& a, const Corners& b) { return Overlaps(RectOf(a), RectOf(b)); }

bool GeoUtil::Overlaps(const Rect& rectA, const Rect& rectB) {
  const Rect shared = rectA.Intersection(rectB);
  // Zero counts as shared: spans 0 to 2 and 2 to 5 have a common width of 0.
  return shared.Width() >= 0 && shared.Height() >= 0;
}

Vec2 BezierUtil::CalculateCubicBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  // At t = 0.5 this weighs the points 1/4, 1/2 and 1/4.
  return glm::mix(glm::mix(p0, p1, t), glm::mix(p1, p2, t), t);
}

std::vector<Vec2> BezierUtil::GetBeizerList(Vec2 startPoint, Vec2 controlPoint, Vec2 endPoint,
                                            int segmentNum) {
  std::vector<Vec2> points;
  for (int i = 1; i <= segmentNum; ++i) {
    // Four segments give t = 0.25, 0.5, 0.75 and 1; a count of 0 or less gives an empty list.
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  return points;
}

}  // namespace brisvane
