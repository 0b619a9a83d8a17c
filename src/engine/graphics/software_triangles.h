#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"

namespace engine {

// SDL's software renderer misdraws some triangles: those reaching far past the clip, textured ones
// with a side longer than `longestSide`, and level rectangles whose picture is turned, which it copies
// unturned. This gives the same picture in triangles that it draws right.
std::vector<DrawList::Vertex> SoftwareTriangles(std::span<const DrawList::Vertex> vertices, float longestSide,
                                                const Rect& clip);

}  // namespace engine
