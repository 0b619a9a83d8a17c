#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Json;

using Vec2 = glm::vec2;

// [x, y], or one number for both.
Vec2 ReadVec2(const Json& json, Vec2 fallback = {0, 0});

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.f; }
  // The point at a fraction of the width and of the height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

// Takes points from one space to another.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const;
  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  // True when it squashes the plane to a line or a point.
  bool IsFlat() const;
  // A flat transform has none; it gives one that takes everything to the origin.
  Affine Inverse() const;
};

}  // namespace engine
