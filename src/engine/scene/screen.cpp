/*
 * Fits the design size into the window and converts between pixels, canvas units and world units.
 * All of it derives from the stored window size, which Resize must set before it sizes the stage's
 * root.
 */
#include "engine/scene/screen.h"

#include "engine/core/run_state.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kNarrowestRatio = 9.f / 21;
constexpr float kWidestRatio = 3.f / 4;

struct Window {
  Vec2 size = Screen::kDesignSize;
};
RunState<Window> window;

float PixelsPerUnit() {
  const Vec2 size = Screen::Viewport().Size();
  return size.x / size.y > Screen::kTabletRatio ? size.y / Screen::kDesignSize.y
                                                : size.x / Screen::kDesignSize.x;
}

}  // namespace

void Screen::Resize(Vec2 windowPixels) {
  // At least one pixel, since the ratios divide by the height.
  window->size = glm::max(windowPixels, Vec2(1));
  Stage::Root().SetSize(CanvasSize());
}

Vec2 Screen::WindowSize() { return window->size; }

Rect Screen::Viewport() {
  const Vec2 whole = window->size;
  // A 1920 x 1080 window is too wide: the width is cut to 1080 * 0.75 = 810 pixels, and the corner
  // lands at (555, 0).
  const Vec2 used = glm::min(whole, glm::ceil(Vec2(whole.y * kWidestRatio, whole.x / kNarrowestRatio)));
  const Vec2 corner = glm::floor((whole - used) / 2.f);
  return {corner, corner + used};
}

Vec2 Screen::CanvasSize() { return Viewport().Size() / PixelsPerUnit(); }

Affine Screen::CanvasToPixel() { return Affine::Of(Viewport().Center(), 0, Vec2(1, -1) * PixelsPerUnit()); }
Vec2 Screen::PixelToWorld(Vec2 pixel) { return CanvasToPixel().Inverse().Apply(pixel) / kUnitsPerWorldUnit; }
Vec2 Screen::WorldToPixel(Vec2 world) { return CanvasToPixel().Apply(world * kUnitsPerWorldUnit); }

}  // namespace engine
