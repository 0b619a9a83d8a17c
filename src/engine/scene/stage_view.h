#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene/node.h"

namespace engine {

// The stage as it looks at one moment: its active nodes in drawing order, placed in pixels.
class StageView {
 public:
  struct Entry {
    Node* node;
    Affine toPixel;
    Rect rect;  // In the node's own space.
    Rect clip;  // In pixels.
    Color tint;
    Sorting sorting;
    bool ignoresTaps;

    Rect PixelBounds() const { return toPixel.Bounds(rect); }
  };

  // Runs the layouts first.
  StageView();

  const std::vector<Entry>& Entries() const { return entries; }
  void Paint(DrawList& list) const;
  // The topmost node that takes taps at this pixel.
  Node* HitTest(Vec2 pixel) const;

 private:
  void AddChildren(Entry parent);

  std::vector<Entry> entries;
};

}  // namespace engine
