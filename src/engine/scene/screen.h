#pragma once

#include "engine/core/geometry.h"

namespace engine {

inline constexpr float kUnitsPerWorldUnit = 100;

// The three spaces. Canvas and world units have their origin at the screen's centre and y up;
// pixels have theirs at the window's top left and y down.
class Screen {
 public:
  static constexpr Vec2 kDesignSize{1080, 1920};
  // Beyond this width / height the canvas matches the screen's height instead of its width.
  static constexpr float kTabletRatio = 0.6f;

  static void Resize(Vec2 windowPixels);
  static Vec2 WindowSize();
  // The pixels that the canvas covers. A window wider or taller than any phone or tablet gets bars.
  static Rect Viewport();
  static Vec2 CanvasSize();

  static Affine CanvasToPixel();
  static Vec2 PixelToWorld(Vec2 pixel);
  static Vec2 WorldToPixel(Vec2 world);
};

}  // namespace engine
