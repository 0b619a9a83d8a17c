#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/graphic.h"

namespace engine {

// Shows a picture in its node's rectangle: stretched, or in nine slices when the picture has them.
// One that was never given a picture is a rectangle of plain colour.
class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  // Where a partial fill starts; Clockwise starts at twelve o'clock.
  enum class Fill { Left, Right, Bottom, Top, Clockwise };

  const PictureRef& GetPicture() const { return picture; }
  // A null picture shows nothing.
  void SetPicture(PictureRef value);
  void SetPicture(std::string_view path);
  void SetNativeSize();

  float FillAmount() const { return amount; }
  void SetFillAmount(float value);

 protected:
  void Configure(const Json& settings) override;
  void Draw(Painter& painter) const override;

 private:
  Rect FilledPart(const Rect& rect) const;
  void DrawWhole(Painter& painter) const;
  void DrawSliced(Painter& painter) const;
  void DrawWedge(Painter& painter) const;
  void DrawPart(Painter& painter, const Rect& where, const Rect& uv) const;

  PictureRef picture;
  bool isPlainColor = true;
  Fit fit = Fit::Stretch;
  Fill fill = Fill::Left;
  Blend blend = Blend::Normal;
  float amount = 1;
  float sliceScale = 1;
};

}  // namespace engine
