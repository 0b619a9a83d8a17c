#pragma once

#include <memory>

#include "engine/graphics/draw_list.h"

struct SDL_Renderer;

namespace engine {

// Draws lists through SDL, and keeps the texture of each picture for as long as the picture lives.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* target);
  ~Renderer();

  void Draw(const DrawList& list);
  size_t TextureCount() const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
