#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// Places its node's active children, in their order. It moves them only when one comes, goes or
// changes size, so in between they are free to be tweened.
class LayoutGroup : public Component {
 public:
  Vec2 Spacing() const { return spacing; }
  void SetSpacing(Vec2 value);

 protected:
  // Rectangles for children of these sizes, measured right and down from the top left of them all.
  virtual std::vector<Rect> Slots(const std::vector<Vec2>& sizes) const = 0;
  void Configure(const Json& settings) override;
  void Invalidate() { arrangedIn.reset(); }
  // Side by side along the axis, and aligned across it.
  std::vector<Rect> LineUp(const std::vector<Vec2>& sizes, int axis) const;
  // The size of the block that holds the slots.
  virtual Vec2 Extent(const std::vector<Rect>& slots) const;
  // The node's size less the padding.
  Vec2 Room() const { return GetNode().Size() - paddingBefore - paddingAfter; }

  Vec2 spacing{0, 0};
  Vec2 alignment{0.5f, 0.5f};  // (0, 0) is the top left.

 private:
  enum class Grow { None, Height, Width, Both };

  void Arrange() override;
  bool TakeStock();

  Vec2 paddingBefore{0, 0};  // Left and top.
  Vec2 paddingAfter{0, 0};
  Grow grow = Grow::None;
  std::vector<Handle<Node>> members;
  std::vector<Vec2> memberSizes;
  std::optional<Rect> arrangedIn;
};

class Row : public LayoutGroup {
  std::vector<Rect> Slots(const std::vector<Vec2>& sizes) const override { return LineUp(sizes, 0); }
};

class Column : public LayoutGroup {
  std::vector<Rect> Slots(const std::vector<Vec2>& sizes) const override { return LineUp(sizes, 1); }
};

// Equal cells, filled row by row, with each child in the middle of its own.
class Grid : public LayoutGroup {
 public:
  // With 0, as many as the node's width holds.
  void SetColumns(int count);
  // With 0, the size of the largest child.
  void SetCellSize(Vec2 size);

 private:
  void Configure(const Json& settings) override;
  std::vector<Rect> Slots(const std::vector<Vec2>& sizes) const override;
  Vec2 Extent(const std::vector<Rect>& slots) const override;
  int ColumnsOf(Vec2 cell) const;

  int columns = 0;
  Vec2 cellSize{0, 0};
  bool centersLastRow = false;
};

}  // namespace engine
