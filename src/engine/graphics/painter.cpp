/*
 * Turns shapes in a node's own space into tinted triangles in pixels, added to a draw list. Use
 * comes before the first shape, since Append counts vertices onto the list's last batch. Shapes go
 * on sharing that batch until Use is given something that must be drawn differently.
 */
#include "engine/graphics/painter.h"

namespace engine {
namespace {

constexpr int kMostHalvings = 4;
// A halved texture may be stretched by this much before the sharper one is worth its aliasing.
constexpr float kAllowedStretch = 1.1f;

uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); }

}  // namespace

Painter::Painter(DrawList& target, const Affine& localToPixel, const Rect& nodeRect, const Rect& clipPixels,
                 Color nodeTint)
    : list(target), toPixel(localToPixel), rect(nodeRect), clip(clipPixels), tint(nodeTint) {}

float Painter::PixelsPerUnit() const {
  return std::max(glm::length(toPixel.xAxis), glm::length(toPixel.yAxis));
}

void Painter::Use(const Picture* picture, float scale, Blend blend) {
  DrawList::Batch next{picture, picture ? picture->Stamp() : 0, 0, blend, clip};
  if (picture && picture->IsFromContent()) {
    // At 0.25 pixels a unit this halves twice, to 0.5 and then 1. At 0.3 it halves once, as 0.6 *
    // 2 is beyond the allowed stretch.
    for (float shown = PixelsPerUnit() * scale; shown * 2 <= kAllowedStretch && next.halvings < kMostHalvings;
         shown *= 2) {
      ++next.halvings;
    }
  }
  if (!list.batches.empty()) {
    // Copied before comparing, so that only picture, stamp, halvings, blend and clip decide
    // whether the last batch can go on growing.
    next.firstVertex = list.batches.back().firstVertex;
    next.vertexCount = list.batches.back().vertexCount;
    if (next == list.batches.back()) return;
  }
  next.firstVertex = static_cast<int>(list.vertices.size());
  next.vertexCount = 0;
  list.batches.push_back(next);
}

DrawList::Vertex Painter::ToVertex(const Corner& corner) const {
  const Color color = corner.color * tint;
  return {toPixel.Apply(corner.point),
          {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
          {corner.uv.x, 1 - corner.uv.y}};
}

void Painter::Append(std::initializer_list<DrawList::Vertex> vertices) {
  list.vertices.insert(list.vertices.end(), vertices);
  list.batches.back().vertexCount += static_cast<int>(vertices.size());
}

void Painter::Quad(const Rect& where, Color color, const Rect& uv) {
  if (where.IsEmpty()) return;
  const DrawList::Vertex a = ToVertex({where.min, color, uv.min});
  // The transform is affine, so one transformed corner and two edge vectors give the other three
  // corners.
  const Vec2 across = toPixel.xAxis * where.Width(), up = toPixel.yAxis * where.Height();
  const DrawList::Vertex b{a.position + across, a.color, {uv.max.x, a.uv.y}};
  const DrawList::Vertex c{a.position + across + up, a.color, {uv.max.x, 1 - uv.max.y}};
  const DrawList::Vertex d{a.position + up, a.color, {uv.min.x, c.uv.y}};
  Append({a, b, c, a, c, d});
}

void Painter::Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  const DrawList::Vertex first = ToVertex(a), opposite = ToVertex(c);
  Append({first, ToVertex(b), opposite, first, opposite, ToVertex(d)});
}

void Painter::Triangle(const Corner& a, const Corner& b, const Corner& c) {
  Append({ToVertex(a), ToVertex(b), ToVertex(c)});
}

}  // namespace engine
