/*
 * Draws a picture or a plain colour into its node's rectangle, cut down to the filled amount. Draw
 * picks one of four ways: a wedge for a partial clockwise fill, a single quad for plain colour,
 * nine pieces for a stretched picture with borders, or the whole picture scaled by its fit. The
 * last two go through DrawPart, which does the cutting.
 */
#include "engine/ui/image.h"

#include "engine/core/log.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/theme.h"
#include "engine/scene/settings.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

float Largest(Vec2 v) { return std::max(v.x, v.y); }
float Smallest(Vec2 v) { return std::min(v.x, v.y); }

}  // namespace

void Image::Configure(const Json& settings) {
  color = ReadColor(settings["color"]);
  fit = ReadChoice<Fit>(settings["fit"], {"stretch", "contain", "cover"});
  fill = ReadChoice<Fill>(settings["fill"], {"left", "right", "bottom", "top", "clockwise"});
  blend = ReadChoice<Blend>(settings["blend"], {"normal", "additive"});
  amount = settings["amount"].AsFloat(1);
  sliceScale = settings["sliceScale"].AsFloat(1);
  // Plain colour means that the setting is absent. With an empty path or a missing picture nothing
  // is drawn until SetPicture gives one.
  isPlainColor = !settings.Has("picture");
  const std::string path = settings["picture"].AsString();
  if (path.empty()) return;
  picture = Picture::TryLoad(path);
  if (!picture) Log::Error("{}: missing picture {}", GetNode().Source(), path);
  if (GetNode().Size() == Vec2(0)) SetNativeSize();
}

void Image::SetPicture(PictureRef value) {
  picture = std::move(value);
  isPlainColor = false;
}

void Image::SetPicture(std::string_view path) { SetPicture(Picture::Load(path)); }

void Image::SetNativeSize() {
  if (picture) GetNode().SetSize(picture->Size());
}

void Image::SetFillAmount(float value) { amount = std::clamp(value, 0.f, 1.f); }

void Image::Draw(Painter& painter) const {
  if (color.a <= 0 || amount <= 0 || painter.NodeRect().IsEmpty()) return;
  if (!isPlainColor && !picture) return;
  // Asked first, since a wedge serves plain colours too. A full clockwise fill takes the ordinary
  // ways below.
  if (fill == Fill::Clockwise && amount < 1) {
    DrawWedge(painter);
  } else if (isPlainColor) {
    painter.Use(nullptr, 1, blend);
    painter.Quad(FilledPart(painter.NodeRect()), color);
  } else if (fit == Fit::Stretch && picture->Slices() != Borders()) {
    DrawSliced(painter);
  } else {
    DrawWhole(painter);
  }
}

Rect Image::FilledPart(const Rect& rect) const {
  switch (fill) {
    case Fill::Left: return {rect.min, rect.At({amount, 1})};
    // An amount of 0.25 leaves the stretch from 0.75 to 1 of the width.
    case Fill::Right: return {rect.At({1 - amount, 0}), rect.max};
    case Fill::Bottom: return {rect.min, rect.At({1, amount})};
    case Fill::Top: return {rect.At({0, 1 - amount}), rect.max};
    case Fill::Clockwise: break;
  }
  return rect;
}

// Draws what lies in the filled part of the node.
void Image::DrawPart(Painter& painter, const Rect& where, const Rect& uv) const {
  const Rect shown = where.Intersection(FilledPart(painter.NodeRect()));
  if (shown.IsEmpty()) return;
  // Measured against the uncut rectangle, so that a cut crops the picture and does not squeeze it:
  // the left quarter of `where` takes the left quarter of `uv`.
  const auto uvAt = [&](Vec2 point) {
    return glm::clamp(uv.At((point - where.min) / where.Size()), 0.f, 1.f);
  };
  painter.Quad(shown, color, {uvAt(shown.min), uvAt(shown.max)});
}

void Image::DrawWhole(Painter& painter) const {
  const Rect& rect = painter.NodeRect();
  Vec2 scale = rect.Size() / picture->Size();
  // A 100 x 100 picture in a 200 x 100 node has scales 2 and 1. Contain takes 1 and leaves the
  // sides empty; Cover takes 2, and DrawPart cuts off what sticks out.
  if (fit != Fit::Stretch) scale = Vec2(fit == Fit::Contain ? Smallest(scale) : Largest(scale));
  painter.Use(picture.get(), Largest(scale), blend);
  DrawPart(painter, Rect::Around(rect.Center(), picture->Size() * scale), Painter::kWholePicture);
}

// In a rectangle too small for the borders they shrink together, so that corners stay round.
void Image::DrawSliced(Painter& painter) const {
  const Rect& rect = painter.NodeRect();
  const Borders& borders = picture->Slices();
  const Vec2 low(borders.left, borders.bottom), high(borders.right, borders.top);
  // Borders of 20 and 20 in a node 30 wide give 30 / 40 = 0.75, so each shrinks to 15 and they
  // just meet. The 1 avoids a division by 0 where a side has no borders.
  const float scale = std::min(sliceScale, Smallest(rect.Size() / glm::max(low + high, Vec2(1))));
  const Vec2 edges[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {{0, 0}, low / picture->Size(), 1.f - high / picture->Size(), {1, 1}};
  painter.Use(picture.get(), scale, blend);
  // Neighbouring entries of `edges` and `uvs` bound one row or column. Corners keep the common
  // scale and the middle takes up the rest.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      DrawPart(painter, {{edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y}},
               {{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}});
    }
  }
}

void Image::DrawWedge(Painter& painter) const {
  constexpr float kEighth = 45;
  const Rect& rect = painter.NodeRect();
  const auto corner = [&](Vec2 uv) { return Painter::Corner{rect.At(uv), color, uv}; };
  const auto onEdge = [&](float degrees) {
    // Sine for x and cosine for y start at the top and go clockwise. Dividing by twice the larger
    // part reaches the edge of the unit square: 45 degrees lands on (1, 1).
    const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
    return corner(0.5f + direction / (2 * Largest(glm::abs(direction))));
  };
  painter.Use(picture.get(), picture ? Largest(rect.Size() / picture->Size()) : 1, blend);
  // Steps of 45 degrees put a vertex on each corner passed, which a wider triangle would cut off.
  // An amount of 0.3 ends at 108 degrees: 0 to 45, 45 to 90, 90 to 108.
  for (float from = 0, last = 360 * amount; from < last; from += kEighth) {
    painter.Triangle(corner(Vec2(0.5f)), onEdge(from), onEdge(std::min(from + kEighth, last)));
  }
}

}  // namespace engine
