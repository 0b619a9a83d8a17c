#pragma once

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"

namespace engine {

// What a component draws with. Points are in its node's own space, and the fades and clipping of
// the nodes above are applied.
class Painter {
 public:
  struct Corner {
    Vec2 point;
    Color color;
    Vec2 uv{0, 0};  // (0, 0) is the picture's bottom left.
  };
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  Painter(DrawList& target, const Affine& localToPixel, const Rect& nodeRect, const Rect& clipPixels,
          Color tint);

  const Rect& NodeRect() const { return rect; }
  float PixelsPerUnit() const;

  // Chooses the picture (null for plain colour) of the shapes that follow. `scale` is how much
  // larger than its own size it will appear, and lets a smaller texture serve.
  void Use(const Picture* picture, float scale = 1, Blend blend = Blend::Normal);
  void Quad(const Rect& where, Color color, const Rect& uv = kWholePicture);
  void Quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  void Triangle(const Corner& a, const Corner& b, const Corner& c);

 private:
  DrawList::Vertex ToVertex(const Corner& corner) const;
  void Append(std::initializer_list<DrawList::Vertex> vertices);

  DrawList& list;
  Affine toPixel;
  Rect rect;
  Rect clip;
  Color tint;
};

}  // namespace engine
