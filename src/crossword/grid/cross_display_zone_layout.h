#pragma once

#include "crossword/grid/letter_cell.h"
#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// Where the cells of a grid stand in its area, centred both ways. Places are those of the cells' centres
// from the area's top-left corner.
struct CellGrid {
  Vec2 PlaceOf(GridPlace place) const {
    return {startFromX + pitch * static_cast<float>(place.x),
            startFromY - pitch * static_cast<float>(place.y)};
  }

  float cellSize = 0;
  float pitch = 0;
  float startFromX = 0;
  float startFromY = 0;
};

// The cells of one level's grid.
class CrossDisplayZoneLayout final : public Mortal {
 public:
  static constexpr float MAX_CELL_SIZE = 266;
  static constexpr float CELL_GAP = 0.06f;

  static CellGrid Fit(Vec2 area, int columns, int rows);

  explicit CrossDisplayZoneLayout(ProgressRef record) : levelprogressInfo(std::move(record)) {}

  void BuildAnswers(Node& parentTransform);
  // The wave in which the cells appear, and the one in which they fall away.
  void SetLayout();
  void PlayDisappearAnim();
  void Recycle();

  bool IsAnswerAllShown(const std::string& answer) const;
  Cells GetCellsByAnswer(const std::string& answer) const {
    return GetCellsByLetters(levelprogressInfo->GetAnswer(answer));
  }
  Cells GetCellsByLetters(const Entries& entries) const;
  std::vector<std::string> GetHintableAnswers() const { return levelprogressInfo->GetHintableAnswers(); }
  // Reveals the first hidden cell of a hintable answer.
  void ShowHint(const std::string& answer);

  const ProgressRef levelprogressInfo;

 private:
  float WaveDelay(int steps) const;

  std::map<GridPlace, Handle<LetterCell>> wordCells;
  Tween _sequence;
};

}  // namespace brisvane::CrossChallenge
