/*
 * Reads vectors from JSON and builds, measures and inverts 2D transforms stored as the images of
 * the two unit axes plus an origin.
 */
#include "engine/core/geometry.h"

#include "engine/core/json.h"

namespace engine {
namespace {

float Determinant(const Affine& a) { return a.xAxis.x * a.yAxis.y - a.xAxis.y * a.yAxis.x; }

}  // namespace

Vec2 ReadVec2(const Json& json, Vec2 fallback) {
  if (json.IsNumber()) return Vec2(json.AsFloat());
  return {json.At(0).AsFloat(fallback.x), json.At(1).AsFloat(fallback.y)};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  // Skips the sine and cosine, so an unturned transform has exact zeros off its diagonal.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(glm::radians(degrees));
  const float cosine = std::cos(glm::radians(degrees));
  return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  // The centre maps to the centre, and the absolute sides add up: a 4 by 2 rectangle turned 90
  // degrees gives about 2 by 4.
  return Rect::Around(Apply(rect.Center()), glm::abs(xAxis * rect.Width()) + glm::abs(yAxis * rect.Height()));
}

bool Affine::IsFlat() const {
  constexpr float kNoArea = 1e-7f;
  return std::abs(Determinant(*this)) < kNoArea;
}

Affine Affine::Inverse() const {
  // Returns before the division below by a determinant near zero.
  if (IsFlat()) return {{0, 0}, {0, 0}, {0, 0}};
  const float determinant = Determinant(*this);
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Needs the inverted axes already in place, as it takes the old origin back through them.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace engine
