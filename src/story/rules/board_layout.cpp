/*
 * Splits letter tiles into rows and centres each one, and sizes and spaces the cells of the answer
 * row. Tile rows before the last have equal length, and the last is centred by its own count. The
 * answer row settles the cell size first and turns the width left over into gaps.
 */
#include "story/rules/board_layout.h"

namespace brisvane {
namespace {

constexpr int kLongestRow = 5;
constexpr int kShortRow = 4;
constexpr int kMostRows = 3;
constexpr Vec2 kTileStep{TileLayout::letterSize.x + TileLayout::letterSpace,
                         TileLayout::letterSize.y + TileLayout::letterSpace};

constexpr float kNarrowestGap = 10;
constexpr float kCellLip = 8;

}  // namespace

int TileLayout::CalcRowCount(int letterCount) {
  return std::clamp((letterCount + kLongestRow - 1) / kLongestRow, 1, kMostRows);
}

int TileLayout::CalLetterNumInFristRow(int letterCount) {
  if (letterCount <= kLongestRow) return letterCount;
  // Rows of 4 are used when they hold all the letters: 7 gives 4 and 3, while 9 gives 5 and 4.
  return letterCount <= kShortRow * CalcRowCount(letterCount) ? kShortRow : kLongestRow;
}

int TileLayout::CalLetterNumInLastRow(int letterCount) {
  const int above = CalLetterNumInFristRow(letterCount) * (CalcRowCount(letterCount) - 1);
  return std::min(letterCount - above, kLongestRow);
}

float TileLayout::CalcStartX(int letterCountPerRow) { return -kTileStep.x * (letterCountPerRow - 1) / 2; }

float TileLayout::CalcStartY(int rowCount) { return kTileStep.y * (rowCount - 1) / 2; }

bool TileLayout::IsLetterAtRowStart(int letterCountPerRow, int letterIndex) {
  return letterIndex % letterCountPerRow == 0;
}

bool TileLayout::IsLetterInLastRow(int rowCount, int letterCountPerRow, int letterIndex) {
  return letterIndex >= letterCountPerRow * (rowCount - 1);
}

std::vector<Vec2> TileLayout::Slots(int letterCount) {
  const int rows = CalcRowCount(letterCount);
  const int perRow = CalLetterNumInFristRow(letterCount);
  std::vector<Vec2> slots;
  for (int i = 0; i < letterCount; ++i) {
    const int inRow = IsLetterInLastRow(rows, perRow, i) ? CalLetterNumInLastRow(letterCount) : perRow;
    // Index 0 starts a row, so slots is not empty when back() is read. For 7 letters the rows
    // begin at x -291 and -194.
    const float x = IsLetterAtRowStart(perRow, i) ? CalcStartX(inRow) : slots.back().x + kTileStep.x;
    slots.emplace_back(x, CalcStartY(rows) - kTileStep.y * (i / perRow));
  }
  return slots;
}

RowLayout::RowLayout(int numOfCells, Vec2 room) : cells(std::max(numOfCells, 1)) {
  // 5 cells in a room of 1000 by 150 could be 192 wide but are held to 150, and the gap becomes
  // (1000 - 750) / 4 = 62.5.
  const float width = std::min(room.y, (room.x - kNarrowestGap * (cells - 1)) / cells);
  cellSize = {width, width + kCellLip};
  gap = cells > 1 ? (room.x - width * cells) / (cells - 1) : 0;
}

float RowLayout::Width() const { return gap * (cells - 1) + cellSize.x * cells; }

}  // namespace brisvane
