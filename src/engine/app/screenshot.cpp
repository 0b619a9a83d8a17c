#include "engine/app/app.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_handles.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage_view.h"

namespace engine {

// The software renderer does not smooth, so the picture is drawn at twice the size and halved.
Bitmap App::Screenshot() {
  const Vec2 size = Screen::WindowSize();
  DrawList list;
  Screen::Resize(size * 2.f);
  StageView().Paint(list);
  Screen::Resize(size);

  Bitmap large = Bitmap::Filled(static_cast<int>(size.x) * 2, static_cast<int>(size.y) * 2);
  const SdlSurface surface = SurfaceOver(large);
  const SdlRenderer target(SDL_CreateSoftwareRenderer(surface.get()));
  Renderer(target.get()).Draw(list);
  return large.Halved();
}

}  // namespace engine
