/*
 * Rasterises the line into a white bitmap whose alpha is its coverage, then draws that as one
 * tinted quad. Draw rebuilds the bitmap through MakeStencil when the screen's scale differs from
 * the stored one, and changes to points or width set the stored scale to 0 to force this. Colour
 * is applied as the quad is drawn, so changing it needs no new bitmap.
 */
#include "engine/ui/line.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/theme.h"

namespace engine {

REGISTER_COMPONENT(Line);

namespace {

constexpr float kLargestSide = 768;
constexpr float kEdgePixels = 2;
constexpr Rgba kClear{255, 255, 255, 0};

// In pixels. Keeping the higher coverage is what makes overlaps even.
void Stamp(Bitmap& bitmap, Vec2 from, Vec2 to, float radius) {
  const glm::ivec2 low = glm::max(glm::min(from, to) - radius - 1.f, 0.f);
  const glm::ivec2 high = glm::min(glm::max(from, to) + radius + 2.f, Vec2(bitmap.width, bitmap.height));
  const Vec2 leg = to - from;
  // A dot product with this gives how far along the leg a pixel lies, from 0 to 1. The lower bound
  // avoids dividing by zero when both ends coincide, which then gives a round dot.
  const Vec2 toFraction = leg / std::max(glm::dot(leg, leg), 1e-6f);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) {
      uint8_t& alpha = bitmap.At(x, y).a;
      if (alpha == 255) continue;
      const Vec2 offset = Vec2(x, y) + 0.5f - from;
      const float distance = glm::distance(offset, leg * std::clamp(glm::dot(offset, toFraction), 0.f, 1.f));
      // Coverage falls from full to none across one pixel around the edge: at a distance equal to
      // the radius it is 0.5, stored as 127.
      alpha = std::max(alpha, static_cast<uint8_t>(std::clamp(radius + 0.5f - distance, 0.f, 1.f) * 255));
    }
  }
}

// In short pieces, whose boxes hold few pixels that the line misses.
void Stroke(Bitmap& bitmap, Vec2 from, Vec2 to, float radius) {
  // A stroke of 100 pixels with radius 4 is cut into floor(100 / 10) + 1 = 11 pieces; one of no
  // length still gets 1.
  const float pieces = std::floor(glm::distance(from, to) / (2 * radius + kEdgePixels)) + 1;
  for (float piece = 0; piece < pieces; ++piece) {
    Stamp(bitmap, glm::mix(from, to, piece / pieces), glm::mix(from, to, (piece + 1) / pieces), radius);
  }
}

}  // namespace

void Line::Configure(const Json& settings) {
  color = ReadColor(settings["color"]);
  width = settings["width"].AsFloat(width);
  for (const Json& point : settings["points"].Items()) points.push_back(ReadVec2(point));
}

void Line::SetPoints(std::vector<Vec2> value) {
  if (value != points) stencil.pixelsPerUnit = 0;
  points = std::move(value);
}

void Line::SetWorldPoints(std::vector<Vec2> value) {
  for (Vec2& point : value) point = GetNode().WorldToLocal(point);
  SetPoints(std::move(value));
}

void Line::SetWidth(float value) {
  width = value;
  stencil.pixelsPerUnit = 0;
}

// Needs at least one point and a positive width, which Draw checks first.
void Line::MakeStencil(float pixelsPerUnit) const {
  Rect box{points.front(), points.front()};
  for (const Vec2 point : points) box = {glm::min(box.min, point), glm::max(box.max, point)};
  box = box.Grown(Vec2(width / 2));
  // Caps the longer side at kLargestSide: a box 1536 units long on a screen of 1 pixel per unit is
  // drawn at 0.5 and stretched.
  const float scale = std::min(pixelsPerUnit, kLargestSide / std::max(box.Width(), box.Height()));
  const Vec2 size = glm::ceil(box.Size() * scale + 2 * kEdgePixels);
  // On whole pixels, so that the edges of the part that stands still do not shimmer.
  const Vec2 corner = glm::floor(box.min * scale) - 1.f;

  Bitmap bitmap = Bitmap::Filled(static_cast<int>(size.x), static_cast<int>(size.y), kClear);
  // Bitmap rows run downwards, node space upwards, so y is flipped.
  const auto toPixel = [&](Vec2 point) { return (point * scale - corner) * Vec2(1, -1) + Vec2(0, size.y); };
  Vec2 last = toPixel(points.front());
  // The first round strokes from the first point to itself, so a single point still shows as a
  // dot.
  for (const Vec2 point : points)
    Stroke(bitmap, std::exchange(last, toPixel(point)), toPixel(point), width * scale / 2);

  // The same picture again, so that the renderer replaces its texture instead of keeping another.
  if (stencil.picture) {
    stencil.picture->EditPixels() = std::move(bitmap);
  } else {
    stencil.picture = Picture::FromBitmap(std::move(bitmap));
  }
  stencil.rect = {corner / scale, (corner + size) / scale};
  // Keeps the scale asked for, not the capped one; otherwise Draw would find a mismatch and
  // rebuild a large line each time.
  stencil.pixelsPerUnit = pixelsPerUnit;
}

void Line::Draw(Painter& painter) const {
  if (points.empty() || width <= 0 || color.a <= 0) return;
  if (stencil.pixelsPerUnit != painter.PixelsPerUnit()) MakeStencil(painter.PixelsPerUnit());
  painter.Use(stencil.picture.get());
  painter.Quad(stencil.rect, color);
}

}  // namespace engine
