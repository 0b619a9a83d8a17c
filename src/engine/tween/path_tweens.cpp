/*
 * Leads a node's position, scale or rotation through a list of points. A Route pairs the points
 * with rising marks, and the tween's progress is looked up along them. Paths space the marks by
 * distance, for an even speed, while shakes and punches give each swing the same time and end
 * where they began. The route is built when the tween starts, from the value the node has then.
 */
#include "engine/tween/path_tweens.h"

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr int kSplineSamples = 10;
// How far a jolt may stray from the direction opposite to the last one.
constexpr float kShakeRandomDegrees = 90;

using Points = std::vector<Vec2>;

// A Catmull-Rom curve, which leaves and arrives along the first and the last leg.
Points SplineThrough(const Points& points) {
  // The slope at a point, per leg: half the vector between its neighbours, or the whole first or
  // last leg at an end.
  const auto tangent = [&](size_t i) {
    const size_t before = i == 0 ? 0 : i - 1, after = std::min(i + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<float>(after - before);
  };
  Points samples;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    // A leg leaves out its own end, which is the next leg's start: 3 points give 2 * 10 + 1 = 21
    // samples.
    for (int sample = 0; sample < kSplineSamples; ++sample) {
      const float t = static_cast<float>(sample) / kSplineSamples;
      samples.push_back(glm::mix(points[i], points[i + 1], t * t * (3 - 2 * t)) +
                        t * (1 - t) * ((1 - t) * tangent(i) - t * tangent(i + 1)));
    }
  }
  samples.push_back(points.back());
  return samples;
}

// Points, each reached at its mark; the marks rise from 0.
struct Route {
  Points points;
  std::vector<float> marks;

  void Add(Vec2 point, float sinceLast) {
    points.push_back(point);
    marks.push_back(marks.empty() ? 0 : marks.back() + sinceLast);
  }

  Vec2 At(float fraction, Ease legEase) const {
    const float mark = std::max(fraction, 0.f) * marks.back();
    // The first mark beyond the wanted one, so the leg below has a length above 0. With marks 0,
    // 5, 11 and fraction 0.5 the mark is 5.5, next is 2 and leg is 0.5 / 6. From fraction 1 on
    // there is none, and the last point holds.
    const auto next = static_cast<size_t>(std::ranges::upper_bound(marks, mark) - marks.begin());
    if (next == marks.size()) return points.back();
    const float leg = (mark - marks[next - 1]) / (marks[next] - marks[next - 1]);
    return points[next - 1] + (points[next] - points[next - 1]) * Eased(legEase, leg);
  }
};

Route RouteFrom(Vec2 start, Points points, PathShape shape) {
  points.insert(points.begin(), start);
  // Equal neighbours are dropped, among them a first point where the node already stands.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (shape == PathShape::Spline) points = SplineThrough(points);
  Route route;
  Vec2 last = start;
  for (const Vec2 point : points) route.Add(point, glm::distance(std::exchange(last, point), point));
  return route;
}

struct Channel {
  Vec2 (*get)(const Node&);
  void (*set)(Node&, Vec2);
};

constexpr Channel kLocal{[](const Node& node) { return node.LocalPosition(); },
                         [](Node& node, Vec2 value) { node.SetLocalPosition(value); }};
constexpr Channel kWorld{[](const Node& node) { return node.WorldPosition(); },
                         [](Node& node, Vec2 value) { node.SetWorldPosition(value); }};
constexpr Channel kScale{[](const Node& node) { return node.Scale(); },
                         [](Node& node, Vec2 value) { node.SetScale(value); }};
// Both halves carry the one angle, and x alone is written back.
constexpr Channel kRotation{[](const Node& node) { return Vec2(node.Rotation()); },
                            [](Node& node, Vec2 value) { node.SetRotation(value.x); }};

Tween Follow(NodeRef target, Channel channel, Points points, float seconds, PathShape shape) {
  // The points are copied into the route, since `begin` runs again in each round of an incremental
  // sequence that holds this tween.
  return Drive(target, seconds, [channel, points = std::move(points), shape](Node& node) -> Progress {
    return [&node, channel, route = RouteFrom(channel.get(node), points, shape)](float t) {
      channel.set(node, route.At(t, Ease::Linear));
    };
  });
}

// `jolt` gives the offset of each swing in turn, at full strength.
Tween Swing(NodeRef target, Channel channel, float seconds, int vibrato, std::function<Vec2(int)> jolt) {
  // At least one swing out and one home. Vibrato 10 over 0.5 seconds gives 5: four jolts at
  // strengths 1, 0.8, 0.6 and 0.4, then the way back to rest.
  const int swings = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  const auto begin = [channel, swings, jolt = std::move(jolt)](Node& node) -> Progress {
    const Vec2 rest = channel.get(node);
    Route route;
    route.Add(rest, 0);
    for (int i = 0; i + 1 < swings; ++i) route.Add(rest + jolt(i) * (1 - static_cast<float>(i) / swings), 1);
    route.Add(rest, 1);
    return [&node, channel, route](float t) { channel.set(node, route.At(t, Ease::InOutSine)); };
  };
  return Drive(target, seconds, begin).With(Ease::Linear);
}

Tween Shake(NodeRef target, Channel channel, float strength, float seconds, int vibrato) {
  return Swing(target, channel, seconds, vibrato, [strength, degrees = 0.f](int) mutable {
    // The angle adds up from jolt to jolt, so the next one points 90 to 270 degrees away from the
    // last.
    degrees += 180 + Random::Cosmetic().Range(-kShakeRandomDegrees, kShakeRandomDegrees);
    return Affine::Of({0, 0}, degrees, Vec2(strength)).xAxis;
  });
}

}  // namespace

Tween FollowPath(NodeRef node, std::vector<Vec2> worldPoints, float seconds, PathShape shape) {
  return Follow(node, kWorld, std::move(worldPoints), seconds, shape);
}

Tween FollowLocalPath(NodeRef node, std::vector<Vec2> localPoints, float seconds, PathShape shape) {
  return Follow(node, kLocal, std::move(localPoints), seconds, shape);
}

Tween ShakePosition(NodeRef node, float strength, float seconds, int vibrato) {
  return Shake(node, kLocal, strength, seconds, vibrato);
}

Tween ShakeRotation(NodeRef node, float strength, float seconds, int vibrato) {
  return Swing(node, kRotation, seconds, vibrato, [strength](int swing) {
    return Vec2((swing % 2 == 0 ? strength : -strength) * Random::Cosmetic().Range(0.5f, 1.f));
  });
}

Tween ShakeScale(NodeRef node, float strength, float seconds, int vibrato) {
  return Shake(node, kScale, strength, seconds, vibrato);
}

Tween PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // Punch 0.2 with elasticity 0.5 and 5 swings gives offsets of 0.2, -0.08, 0.12, -0.04 and then
  // 0.
  return Swing(node, kScale, seconds, vibrato,
               [punch, elasticity](int swing) { return swing % 2 == 0 ? punch : -punch * elasticity; });
}

}  // namespace engine
