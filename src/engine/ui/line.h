#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

// A thick line through points, with round ends and joins. It is drawn as one picture, so that it
// fades evenly even where it crosses itself.
class Line : public Graphic {
 public:
  // In the node's own space.
  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value);
  void SetWorldPoints(std::vector<Vec2> value);
  void Clear() { SetPoints({}); }
  void SetWidth(float value);

 protected:
  void Configure(const Json& settings) override;
  void Draw(Painter& painter) const override;

 private:
  struct Stencil {
    PictureRef picture;
    Rect rect;
    float pixelsPerUnit = 0;  // Of the screen it was made for; 0 when out of date.
  };

  void MakeStencil(float pixelsPerUnit) const;

  std::vector<Vec2> points;
  float width = 24;
  mutable Stencil stencil;
};

}  // namespace engine
