// Where tiles and answer cells go, in canvas units from the centre of their area.
#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct TileLayout {
  static constexpr Vec2 letterSize{174, 182};
  static constexpr float letterSpace = 20;

  static int CalcRowCount(int letterCount);
  static int CalLetterNumInFristRow(int letterCount);
  static int CalLetterNumInLastRow(int letterCount);
  static float CalcStartX(int letterCountPerRow);
  static float CalcStartY(int rowCount);
  static bool IsLetterAtRowStart(int letterCountPerRow, int letterIndex);
  static bool IsLetterInLastRow(int rowCount, int letterCountPerRow, int letterIndex);
  // In reading order.
  static std::vector<Vec2> Slots(int letterCount);
};

struct RowLayout {
  // Cells as large as the room allows, spread over its width.
  RowLayout(int numOfCells, Vec2 room);

  float Width() const;
  float CellX(int index) const { return (cellSize.x - Width()) / 2 + (cellSize.x + gap) * index; }

  int cells;
  Vec2 cellSize;
  float gap;
};

}  // namespace brisvane
