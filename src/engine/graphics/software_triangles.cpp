/*
 * Turns a triangle list into one that lies within the clip and has no finite side longer than a
 * limit. SoftwareTriangles takes the corners three at a time: a triangle wholly inside goes
 * straight to Split, while another is cut by Clipped to a convex polygon and fanned back into
 * triangles first. Split then halves what is too long or turned, and appends the results to one
 * shared list. New corners come from Between, which rounds positions, so the limit has to be well
 * above one unit for the halving to end.
 */
#include "engine/graphics/software_triangles.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;
using Polygon = std::vector<Vertex>;

// Colours are rounded per channel and uv is left exact. At t = 0.5 the order of a and b makes no
// difference, so two triangles that share a side get the same middle: 10 and 13 give 12 either
// way.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(std::lerp(x, y, t)));
  };
  return {glm::round(glm::mix(a.position, b.position, t)),
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)},
          glm::mix(a.uv, b.uv, t)};
}

// Keeps the part of a convex polygon where position[axis] * side <= bound * side.
Polygon Cut(const Polygon& polygon, int axis, float bound, float side) {
  // Walks the sides from a to b, wrapping from the last corner to the first. A side of -1 flips
  // the test: with bound 10, position 12 is kept because -12 <= -10.
  Polygon kept;
  const auto inside = [&](const Vertex& v) { return v.position[axis] * side <= bound * side; };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    if (inside(a)) kept.push_back(a);
    if (inside(a) != inside(b)) {
      // The divisor can't be 0, since a and b lie on different sides of the bound. From 4 to 12
      // with bound 10, t is 6 / 8 = 0.75.
      Vertex crossing = Between(a, b, (bound - a.position[axis]) / (b.position[axis] - a.position[axis]));
      // Between has rounded the position, which could push it off a fractional bound.
      crossing.position[axis] = bound;
      kept.push_back(crossing);
    }
  }
  return kept;
}

Polygon Clipped(Polygon polygon, const Rect& clip) {
  for (int axis = 0; axis < 2 && !polygon.empty(); ++axis) {
    polygon = Cut(polygon, axis, clip.min[axis], -1);
    if (!polygon.empty()) polygon = Cut(polygon, axis, clip.max[axis], 1);
  }
  return polygon;
}

// Signed by the winding; 0 means that the corners lie on one line.
float DoubleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
  const Vec2 u = b.position - a.position, v = c.position - a.position;
  return u.x * v.y - u.y * v.x;
}

// Along a side that is level or upright, the picture runs across it.
bool IsTurned(const std::array<Vertex, 3>& corners) {
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vertex &a = corners[i], &b = corners[(i + 1) % corners.size()];
    const Vec2 side = b.position - a.position, texels = b.uv - a.uv;
    if ((side.y == 0 && side.x != 0 && texels.x == 0 && texels.y != 0) ||
        (side.x == 0 && side.y != 0 && texels.y == 0 && texels.x != 0))
      return true;
  }
  return false;
}

// Whether a side is halved depends on that side alone, so neighbours still meet without a crack. A
// turned triangle is halved once, since no half of it forms a rectangle with a neighbour.
void Split(std::array<Vertex, 3> corners, float longestSide, bool mayTurn, Polygon& pieces) {
  // These names refer to the elements of `corners`, so after the rotation below a-b is the longest
  // side and c the corner opposite.
  const auto& [a, b, c] = corners;
  // Side i starts at corner i. With lengths 3, 5, 4 the longest has index 1, and rotating by 1
  // gives b, c, a.
  const std::array sides{glm::distance(a.position, b.position), glm::distance(b.position, c.position),
                         glm::distance(c.position, a.position)};
  const auto longest = std::ranges::max_element(sides);
  // Halving an infinite side would never bring it under the limit.
  const bool isLong = *longest > longestSide && std::isfinite(*longest);
  const bool isTurned = !isLong && mayTurn && IsTurned(corners);
  if (isLong || isTurned) {
    std::ranges::rotate(corners, corners.begin() + (longest - sides.begin()));
    const Vertex middle = Between(a, b, 0.5f);
    Split({a, middle, c}, longestSide, mayTurn && !isTurned, pieces);
    Split({middle, b, c}, longestSide, mayTurn && !isTurned, pieces);
  } else {
    pieces.insert(pieces.end(), corners.begin(), corners.end());
  }
}

}  // namespace

std::vector<Vertex> SoftwareTriangles(std::span<const Vertex> vertices, float longestSide, const Rect& clip) {
  Polygon pieces;
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const std::array corners{vertices[i], vertices[i + 1], vertices[i + 2]};
    if (std::ranges::all_of(corners,
                            [&clip](const Vertex& corner) { return clip.Contains(corner.position); })) {
      Split(corners, longestSide, true, pieces);
      continue;
    }
    const Polygon part = Clipped({corners.begin(), corners.end()}, clip);
    // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
    for (size_t k = 1; k + 1 < part.size(); ++k) {
      if (DoubleArea(part[0], part[k], part[k + 1]) != 0)
        Split({part[0], part[k], part[k + 1]}, longestSide, true, pieces);
    }
  }
  return pieces;
}

}  // namespace engine
