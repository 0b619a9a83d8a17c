// Owning pointers to SDL's objects. For .cpp files of the engine only.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/graphics/bitmap.h"

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using SdlSurface = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlDeleter>;

// A surface that shares the bitmap's pixels.
inline SdlSurface SurfaceOver(const Bitmap& bitmap) {
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.pixels.data()), bitmap.width,
                                                       bitmap.height, 32, bitmap.width * sizeof(Rgba),
                                                       SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
