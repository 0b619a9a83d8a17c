#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/graphics/picture.h"

namespace engine {

enum class Blend { Normal, Additive };

// One frame's triangles, in pixels. Two equal lists look the same, which is how a still screen is
// told from a moving one. Its pictures are valid until the next frame's destruction.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Rgba color;
    Vec2 uv;
    bool operator==(const Vertex&) const = default;
  };

  struct Batch {
    const Picture* picture = nullptr;  // Null for plain colour.
    uint64_t stamp = 0;
    int halvings = 0;  // How many times the picture's size in units may be halved at this scale.
    Blend blend = Blend::Normal;
    Rect clip;
    int firstVertex = 0;
    int vertexCount = 0;
    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;  // Three for each triangle.
  std::vector<Batch> batches;

  bool operator==(const DrawList&) const = default;
};

}  // namespace engine
