#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// SDL's software renderer misdraws some textured triangles: those with a long side, those reaching
// past the clip, and axis-aligned rectangles whose picture is turned, which it copies unturned. This
// gives the same picture in triangles that it draws right.
std::vector<DrawList::Vertex> SoftwareTriangles(std::span<const DrawList::Vertex> vertices, float longestSide,
                                                const Rect& clip);

}  // namespace engine
