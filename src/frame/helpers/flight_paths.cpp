/*
 * Computes the points that flying objects pass through, either on a randomly bent quadratic curve
 * or on a spline through given points. For the spline, GetSmoothPoints adds a phantom point at
 * each end and then samples Interp at even steps of t, ending at exactly 1.
 */
#include "frame/helpers/flight_paths.h"

#include "frame/helpers/geo_util.h"

namespace brisvane {
namespace {

constexpr int kCoinPathPoints = 100;
constexpr float kFewestCurveSteps = 25;
constexpr float kMostCurveSteps = 50;
constexpr float kSamePlace = 1e-5f;

// The control point's offset from the middle of the flight. The caller passes half the flight's
// length as d: for ends 12 apart, d is 6 and RightUp gives (1.5, 2).
Vec2 Bend(ParticleMoveType type, float d) {
  Random& random = Random::Cosmetic();
  switch (type) {
    case ParticleMoveType::Circle: return Vec2{random.Range(-d / 2, d / 2), random.Range(-d / 2, d / 2)};
    case ParticleMoveType::RightUp: return {d / 4, d / 3};
    case ParticleMoveType::LeftUp: break;
  }
  return Vec2{random.Range(-d, -d / 4), random.Range(d / 4, d)};
}

}  // namespace

std::vector<Vec2> GetMovePath::GetCoinsMovePath(Vec2 startPos, Vec2 endPos, ParticleMoveType type) {
  const Vec2 control = (startPos + endPos) / 2.f + Bend(type, glm::distance(startPos, endPos) / 2);
  const float steps = Random::Cosmetic().Range(kFewestCurveSteps, kMostCurveSteps);
  std::vector<Vec2> path;
  for (int i = 1; i <= kCoinPathPoints; ++i) {
    // The clamp holds the path at the end point once i passes steps. With 40 steps, points 40 to
    // 100 all rest there; without it the curve would run on past the end.
    const float t = std::min(static_cast<float>(i) / steps, 1.f);
    path.push_back(BezierUtil::CalculateCubicBezierPoint(t, startPos, control, endPos));
  }
  return path;
}

std::vector<Vec2> PathGenerator::GetSmoothPoints(const std::vector<Vec2>& points, int smooth) {
  // Interp needs at least four control points, which two points and their two phantoms just
  // provide.
  if (points.size() < 2) return points;
  const std::vector<Vec2> control = PathControlPointGenerator(points);
  // Three points make five control points, so a smooth of 10 gives 50 samples.
  const int count = smooth * static_cast<int>(control.size());
  std::vector<Vec2> samples;
  for (int i = 1; i <= count; ++i)
    samples.push_back(Interp(control, static_cast<float>(i) / static_cast<float>(count)));
  return samples;
}

std::vector<Vec2> PathGenerator::PathControlPointGenerator(const std::vector<Vec2>& path) {
  const Vec2 second = path.at(1), lastButOne = path[path.size() - 2];
  const bool closed = glm::distance(path.front(), path.back()) < kSamePlace;
  // A closed path borrows the neighbour from its other end, so the join stays smooth. An open one
  // mirrors its second point: (0, 0), (1, 0) starts with the phantom (-1, 0).
  std::vector<Vec2> control{closed ? lastButOne : 2.f * path.front() - second};
  control.insert(control.end(), path.begin(), path.end());
  control.push_back(closed ? second : 2.f * path.back() - lastButOne);
  return control;
}

Vec2 PathGenerator::Interp(const std::vector<Vec2>& pts, float t) {
  const auto sections = static_cast<float>(pts.size() - 3);
  // Five points make two sections, so t = 0.75 falls in section 1 with u = 0.5. At t = 1 the min
  // keeps section 1 with u = 1; section 2 would read past the last point.
  const float section = std::min(std::floor(t * sections), sections - 1);
  const float u = t * sections - section;
  const auto k = static_cast<size_t>(section);
  const Vec2 a = pts.at(k), b = pts.at(k + 1), c = pts.at(k + 2), d = pts.at(k + 3);
  return 0.5f * ((-a + 3.f * b - 3.f * c + d) * (u * u * u) + (2.f * a - 5.f * b + 4.f * c - d) * (u * u) +
                 (c - a) * u + 2.f * b);
}

}  // namespace brisvane
