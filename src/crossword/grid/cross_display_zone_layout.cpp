/*
 * Sizes and places the cells of one level's grid, runs the waves in which they appear and fall,
 * and reveals hints in them. BuildAnswers takes the cells from a shared pool and must run before
 * the waves and the lookups, which work on the cells it stored; Recycle gives them back. The two
 * waves share one sequence, so starting either kills the other.
 */
#include "crossword/grid/cross_display_zone_layout.h"

#include "crossword/scene/mono_util.h"

namespace brisvane::CrossChallenge {
namespace {

// Cells are drawn at this size and their contents scaled, so that corners and sparks keep in proportion.
constexpr float kDrawnSize = 180;
constexpr float kWaveTime = 0.5f;
constexpr float kGrowTime = 0.15f;
constexpr float kFallTime = 0.5f;
constexpr float kFallDepth = 300;
// The diagonal that falls at time 0; those beyond it are already on their way.
constexpr int kFirstFallingDiagonal = 4;

// The rest of a fall that began `headStart` seconds ago.
Tween Fall(const Handle<LetterCell>& cell, float headStart) {
  const float startY = cell->GetNode().Position().y;
  // With a head start of 0.1 the tween lasts 0.4 seconds and runs from 0.1 to 0.5; from 0.5
  // upwards no time is left and the cell is at its end.
  const float seconds = std::max(kFallTime - headStart, 0.f);
  const auto show = [cell, startY](float time) {
    const float fraction = Eased(Ease::OutQuad, time / kFallTime);
    cell->GetNode().SetY(startY - kFallDepth * fraction);
    cell->GetNode().SetAlpha(1 - fraction);
  };
  // Linear, because `show` eases the time itself. Easing the tween instead would start the curve
  // anew for a cell that is already partway down.
  return NumberTo(kFallTime - seconds, kFallTime, seconds, show).With(Ease::Linear);
}

}  // namespace

CellGrid CrossDisplayZoneLayout::Fit(Vec2 area, int columns, int rows) {
  const Vec2 count(columns, rows);
  // Cells and the gaps between them fill the area: 5 columns take 5 + 4 * 0.06 = 5.24 cells, so a
  // width of 524 gives cells of 100 and a pitch of 106. The first centre then lies at (524 - 424)
  // / 2 = 50.
  const Vec2 fitting = area / ((count - 1.f) * CELL_GAP + count);
  CellGrid grid;
  grid.cellSize = std::min({fitting.x, fitting.y, MAX_CELL_SIZE});
  grid.pitch = grid.cellSize * (1 + CELL_GAP);
  grid.startFromX = (area.x - grid.pitch * (count.x - 1)) / 2;
  // Negative when the rows fit, since y falls going down: 5 rows at a pitch of 106 in a height of
  // 600 start at (424 - 600) / 2 = -88.
  grid.startFromY = (grid.pitch * (count.y - 1) - area.y) / 2;
  return grid;
}

void CrossDisplayZoneLayout::BuildAnswers(Node& parentTransform) {
  const CellGrid grid = Fit(parentTransform.Size(), levelprogressInfo->NumX, levelprogressInfo->NumY);
  for (const EntryRef& entry : levelprogressInfo->AllEntries()) {
    const Handle<LetterCell> cell = wordCells[{entry->X, entry->Y}] = MonoUtil::instance->cellPooler.Get();
    cell->SetInfo(entry);
    Node& node = cell->GetNode();
    node.SetParent(parentTransform);
    node.SetSize(Vec2(grid.cellSize));
    // A cell from the pool may still be transparent from an earlier fall.
    node.SetAlpha(1);
    node.SetPosition(grid.PlaceOf({entry->X, entry->Y}));
    node.Find("Face")->SetScale(grid.cellSize / kDrawnSize);
  }
}

// The more cells, the shorter the step: with 20 cells it is 0.025 seconds, so diagonal 4 waits
// 0.1. Called only while looping over wordCells, so the size is never zero here.
float CrossDisplayZoneLayout::WaveDelay(int steps) const {
  return static_cast<float>(steps) * kWaveTime / static_cast<float>(wordCells.size());
}

void CrossDisplayZoneLayout::SetLayout() {
  _sequence.Kill();
  _sequence = Sequence();
  for (const auto& [place, cell] : wordCells) {
    cell->GetNode().SetScale(0);
    _sequence.Insert(WaveDelay(place.x + place.y), ScaleTo(cell, 1, kGrowTime));
  }
  _sequence.Play(this);
}

void CrossDisplayZoneLayout::PlayDisappearAnim() {
  _sequence.Kill();
  _sequence = Sequence();
  for (const auto& [place, cell] : wordCells) {
    // With 20 cells, diagonal 0 starts after 0.1 seconds. Diagonal 6 gives -0.05, which becomes a
    // start at 0 with a head start of 0.05.
    const float start = WaveDelay(kFirstFallingDiagonal - place.x - place.y);
    _sequence.Insert(std::max(start, 0.f), Fall(cell, std::max(-start, 0.f)));
  }
  _sequence.Play(this);
}

void CrossDisplayZoneLayout::Recycle() {
  _sequence.Kill();
  // The map is emptied as it is read, so a second call cannot put a cell into the pool twice.
  for (const auto& [place, cell] : std::exchange(wordCells, {})) MonoUtil::instance->cellPooler.Put(cell);
}

bool CrossDisplayZoneLayout::IsAnswerAllShown(const std::string& answer) const {
  const Entries entries = levelprogressInfo->GetAnswer(answer);
  // A word that is no answer of this level has no entries and counts as not shown.
  return !entries.empty() && AreAllShown(entries);
}

Cells CrossDisplayZoneLayout::GetCellsByLetters(const Entries& entries) const {
  Cells cells;
  // Throws for a place without a cell, so the entries must be of this level and the grid already
  // built.
  for (const EntryRef& entry : entries) cells.push_back(wordCells.at({entry->X, entry->Y}));
  return cells;
}

void CrossDisplayZoneLayout::ShowHint(const std::string& answer) {
  const Cells cells = GetCellsByAnswer(answer);
  Cells hidden = cells;
  std::erase_if(hidden, [](const auto& cell) { return cell->IsShown(); });
  // The level's last hidden letter is also its answer's last, so this case is tested first; the
  // grid then falls away. The answer must have a hidden cell, or at(0) throws.
  if (std::ranges::count(levelprogressInfo->AllEntries(), false, &AnswerLetterInfo::IsShown) == 1) {
    hidden.at(0)->ShowHintChapterLast(cells, Guard([this] { PlayDisappearAnim(); }));
  } else if (hidden.size() == 1) {
    hidden[0]->ShowHintLast(cells, true);
  } else {
    hidden.at(0)->ShowHint();
  }
}

}  // namespace brisvane::CrossChallenge
