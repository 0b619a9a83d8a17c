/*
 * Moves a node's active children into slots that a subclass computes from their sizes. Arrange
 * first asks TakeStock whether the node's rectangle, the children or their sizes differ from last
 * time, and stops if not. Otherwise it gets the slots, may grow the node round their extent, and
 * centres each child on its slot. Slots measure y downwards while node space measures it upwards,
 * and Arrange converts between the two.
 */
#include "engine/ui/layouts.h"

#include "engine/scene/settings.h"

namespace engine {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {

Vec2 LargestOf(const std::vector<Vec2>& sizes) {
  Vec2 largest(0);
  for (const Vec2 size : sizes) largest = glm::max(largest, size);
  return largest;
}

}  // namespace

void LayoutGroup::Configure(const Json& settings) {
  constexpr float kFractions[] = {0.5f, 0, 1};
  spacing = ReadVec2(settings["spacing"]);
  const Json& padding = settings["padding"];
  paddingBefore = ReadVec2(padding);
  // The third and fourth numbers fall back on the first two, so [10, 20] pads 10 left and right,
  // 20 top and bottom.
  paddingAfter = {padding.At(2).AsFloat(paddingBefore.x), padding.At(3).AsFloat(paddingBefore.y)};
  alignment = {kFractions[ReadChoiceIndex(settings["align"], {"center", "left", "right"})],
               kFractions[ReadChoiceIndex(settings["valign"], {"middle", "top", "bottom"})]};
  grow = ReadChoice<Grow>(settings["grow"], {"none", "height", "width", "both"});
}

void LayoutGroup::SetSpacing(Vec2 value) {
  spacing = value;
  // TakeStock does not compare spacing, so without this the new value would wait for some other
  // change.
  Invalidate();
}

// True when anything differs from the last arrangement.
bool LayoutGroup::TakeStock() {
  std::vector<Node*> shown = GetNode().Children();
  std::erase_if(shown, [](const Node* child) { return !child->IsActive(); });
  const auto get = [](const Handle<Node>& member) { return member.Get(); };
  // An empty arrangedIn equals no rectangle, which is how Invalidate forces a new arrangement.
  if (arrangedIn == GetNode().LocalRect() && std::ranges::equal(shown, members, {}, {}, get) &&
      std::ranges::equal(shown, memberSizes, {}, &Node::Size)) {
    return false;
  }
  members.assign(shown.begin(), shown.end());
  memberSizes.clear();
  for (const Node* child : shown) memberSizes.push_back(child->Size());
  return true;
}

void LayoutGroup::Arrange() {
  if (!TakeStock()) return;
  const std::vector<Rect> slots = Slots(memberSizes);
  const Vec2 extent = Extent(slots);

  Node& node = GetNode();
  const Vec2 padded = extent + paddingBefore + paddingAfter;
  if (grow == Grow::Width || grow == Grow::Both) node.SetWidth(padded.x);
  if (grow == Grow::Height || grow == Grow::Both) node.SetHeight(padded.y);
  // Stored after the node has grown; the rectangle from before would differ at the next check and
  // cause another arrangement.
  arrangedIn = node.LocalRect();

  // Alignment shares out what the block leaves free: with room for 300, an extent of 200 and 0.5,
  // the block starts 50 past the padding.
  const Vec2 inset = paddingBefore + (Room() - extent) * alignment;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Vec2 center = arrangedIn->At({0, 1}) + (inset + slots[i].Center()) * Vec2(1, -1);
    // Goes by the centre of the child's rectangle, which need not be at its position.
    members[i]->SetLocalPosition(center - members[i]->LocalRect().Center());
  }
}

Vec2 LayoutGroup::Extent(const std::vector<Rect>& slots) const {
  Vec2 extent(0);
  for (const Rect& slot : slots) extent = glm::max(extent, slot.max);
  return extent;
}

std::vector<Rect> LayoutGroup::LineUp(const std::vector<Vec2>& sizes, int axis) const {
  const Vec2 largest = LargestOf(sizes);
  std::vector<Rect> slots;
  float along = 0;
  for (const Vec2 size : sizes) {
    Vec2 corner = (largest - size) * alignment;
    // Overwrites the aligned value along the axis, so alignment counts only across it. Sizes 100
    // and 50 with spacing 10 start at 0 and 110.
    corner[axis] = along;
    slots.push_back({corner, corner + size});
    along += size[axis] + spacing[axis];
  }
  return slots;
}

void Grid::Configure(const Json& settings) {
  LayoutGroup::Configure(settings);
  columns = settings["columns"].AsInt();
  cellSize = ReadVec2(settings["cell"]);
  centersLastRow = settings["centerLastRow"].AsBool();
}

void Grid::SetColumns(int count) {
  columns = count;
  Invalidate();
}

void Grid::SetCellSize(Vec2 size) {
  cellSize = size;
  Invalidate();
}

int Grid::ColumnsOf(Vec2 cell) const {
  if (columns > 0) return columns;
  // The last column needs no spacing after it, hence the extra one: a room of 320 with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. At least 1, since Slots divides by the result.
  return std::max(static_cast<int>((Room().x + spacing.x) / std::max(cell.x + spacing.x, 1.f)), 1);
}

// As wide as a full row even when there is none, so that a short page keeps its columns in place.
Vec2 Grid::Extent(const std::vector<Rect>& slots) const {
  if (slots.empty()) return {0, 0};
  const Vec2 cell = slots.front().Size();
  return {static_cast<float>(ColumnsOf(cell)) * (cell.x + spacing.x) - spacing.x, slots.back().max.y};
}

std::vector<Rect> Grid::Slots(const std::vector<Vec2>& sizes) const {
  const Vec2 cell = cellSize == Vec2(0) ? LargestOf(sizes) : cellSize;
  const Vec2 step = cell + spacing;
  const int across = ColumnsOf(cell);
  const int count = static_cast<int>(sizes.size());
  // With 7 children in 3 columns the last row starts at 6 and shifts by (3 - 1) / 2 = 1 column.
  // With 6 it would start at 6 as well, which no child reaches, so a full row stays put.
  const int lastRowStart = count - count % across;
  const float lastRowShift = centersLastRow ? static_cast<float>(across - count % across) / 2 : 0;
  std::vector<Rect> slots;
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = (Vec2(i % across, i / across) + Vec2(i >= lastRowStart ? lastRowShift : 0, 0)) * step;
    slots.push_back({corner, corner + cell});
  }
  return slots;
}

}  // namespace engine
