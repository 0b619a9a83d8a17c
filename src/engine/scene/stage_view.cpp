/*
 * Flattens the active part of the tree into a list of entries in drawing order, which Paint walks
 * forwards and HitTest backwards. AddChildren hands transform, clip, tint, sorting and tap
 * blocking down from parent to child. Entries point to live nodes, so a view must not be used
 * after they are freed.
 */
#include "engine/scene/stage_view.h"

#include "engine/graphics/painter.h"
#include "engine/scene/screen.h"
#include "engine/scene/stage.h"

namespace engine {

StageView::StageView() {
  Node& root = Stage::Root();
  root.Layout();
  AddChildren({&root, Screen::CanvasToPixel(), root.LocalRect(), Screen::Viewport(), kWhite, {}, false});
  // Stable, so that nodes of equal sorting keep the tree's order: a parent below its children,
  // later siblings on top.
  std::ranges::stable_sort(entries, {}, &Entry::sorting);
}

void StageView::AddChildren(Entry parent) {
  for (const auto& child : parent.node->children) {
    if (!child->active || child->doomed) continue;
    // A child with a sorting of its own escapes its parent's clip. Tints multiply: an alpha of 0.5
    // under 0.5 gives 0.25.
    Entry entry{child.get(),
                parent.toPixel * child->ToParent(parent.rect),
                child->RectOfSize(child->SizeIn(parent.rect)),
                child->sorting ? Screen::Viewport() : parent.clip,
                parent.tint * Color{child->shade, child->shade, child->shade, child->alpha},
                child->sorting.value_or(parent.sorting),
                parent.ignoresTaps || child->ignoresTaps};
    // HitTest needs the inverse, which a flat transform lacks; the whole branch is left out.
    if (entry.toPixel.IsFlat()) continue;
    if (child->clips) entry.clip = entry.clip.Intersection(entry.PixelBounds());
    if (!child->components.empty() || child->takesTaps) entries.push_back(entry);
    if (!child->children.empty()) AddChildren(entry);
  }
}

void StageView::Paint(DrawList& list) const {
  list.vertices.clear();
  list.batches.clear();
  for (const Entry& entry : entries) {
    if (entry.tint.a <= 0 || entry.clip.IsEmpty()) continue;
    Painter painter(list, entry.toPixel, entry.rect, entry.clip, entry.tint);
    for (const auto& component : entry.node->components) {
      if (component->running) RunContained([&] { component->Draw(painter); });
    }
  }
}

Node* StageView::HitTest(Vec2 pixel) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    // The tint is not tested, so a fully transparent node still takes taps.
    if (!entry->node->takesTaps || entry->ignoresTaps || !entry->clip.Contains(pixel)) continue;
    if (entry->rect.Grown(entry->node->tapMargin).Contains(entry->toPixel.Inverse().Apply(pixel)))
      return entry->node;
  }
  return nullptr;
}

}  // namespace engine
