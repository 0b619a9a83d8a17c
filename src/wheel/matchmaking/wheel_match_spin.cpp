/*
 * Rolls an endless column of faces by reusing five cells. While it runs, Update lowers the reel,
 * works out the lowest row and carries cells from the bottom to the top until the column has
 * caught up. The tween from MatchFinish slows the reel, halts it and, behind a flash, swaps in the
 * opponent's face. Placement and row numbers share one pitch, the cell's height plus the spacing,
 * and must change together.
 */
#include "wheel/matchmaking/wheel_match_spin.h"

#include "frame/audio/sound_helper.h"
#include "frame/time/timer.h"

namespace brisvane::Wheel {

namespace {

constexpr float kUnitsPerSpeed = 10;
constexpr float kSlowShare = 0.2f;
constexpr float kSlowTime = 1.5f;
constexpr float kCancelTime = 0.25f;
constexpr float kFlashHold = 0.1f;
constexpr float kFlashFade = 3;
constexpr size_t kCellCount = 5;

}  // namespace

void MatchSpinCell::InsetCell(MatchSpinCell& cell, float spacing) const {
  cell.GetNode().SetPosition(GetNode().Position() + Vec2(0, GetNode().Size().y + spacing));
}

void MatchSpinCell::AppendCell(MatchSpinCell& cell, float spacing) const {
  cell.GetNode().SetPosition(GetNode().Position() - Vec2(0, GetNode().Size().y + spacing));
}

void WheelMatchSpin::Configure(const Json& settings) {
  cellTemplate = settings["cell"].AsString();
  spinConfigs = settings["faces"].AsStrings();
  spacing = settings["spacing"].AsFloat();
  spinSpeed = settings["spinSpeed"].AsFloat();
}

void WheelMatchSpin::Created() {
  // Has to come first: LoadCell needs `content`, and the row arithmetic needs `cellSize`.
  Init();
  LoadCell();
  Timer::ScheduleEndOfFrame([this] { PreloadSpin(); }, this);
}

void WheelMatchSpin::Init() {
  content = Find("Reel");
  cellSize = ReadVec2(PrepareTemplate(cellTemplate)["size"]);
}

void WheelMatchSpin::LoadCell() {
  Clear();
  content->SetPosition({0, 0});
  for (size_t k = 0; k < kCellCount; ++k) {
    const auto cell = Instantiate<MatchSpinCell>(cellTemplate, content);
    cell->Preload();
    // The first goes one pitch below where it was made, and each other one above the one before.
    k == 0 ? cell->AppendCell(*cell, spacing) : cells.back()->InsetCell(*cell, spacing);
    // With 8 faces the cells show 6, 7, 0, 1 and 2. The remainder wraps round the list, which must
    // not be empty.
    cell->headImage->SetPicture(spinConfigs.at((spinConfigs.size() - 2 + k) % spinConfigs.size()));
    cells.push_back(cell);
    cellList.push_back(cell);
  }
}

void WheelMatchSpin::Clear() {
  for (const auto& cell : cellList) cell->GetNode().Destroy();
  cellList.clear();
  cells.clear();
}

void WheelMatchSpin::PreloadSpin() {
  CalculateVisibleRowRange();
  AdjustCurrentCells();
}

void WheelMatchSpin::Update() {
  if (isRunning) SpinUpdate();
}

void WheelMatchSpin::SpinUpdate() {
  content->SetY(content->Position().y - spinSpeed * kUnitsPerSpeed * Clock::Delta());
  CalculateVisibleRowRange();
  AdjustCurrentCells();
}

void WheelMatchSpin::CalculateVisibleRowRange() {
  // The cast cuts towards zero: at a pitch of 100, a height of -50 gives row -1 and -250 gives -3,
  // so the row changes only after a whole pitch.
  minRowIndex = static_cast<int>(content->Position().y / (cellSize.y + spacing)) - 1;
}

// The reel only moves down, so the rows only go down.
void WheelMatchSpin::AdjustCurrentCells() {
  // A long frame can pass several rows, hence a loop.
  while (currentMinIndex > minRowIndex) {
    --currentMinIndex;
    cells.back()->InsetCell(*cells.front(), spacing);
    cells.push_back(cells.front());
    cells.pop_front();
    SetCellData(currentMinIndex);
    SoundHelper::PlaySound("wheel_matching");
  }
}

void WheelMatchSpin::SetCellData(int minIndex) {
  // At row -3 the second cell shows face 3; at row -4 it has become the first and gets 3 again, so
  // a face stays with its cell as it rolls down.
  for (int j = 0; const auto& cell : cells)
    cell->headImage->SetPicture(spinConfigs[std::abs(minIndex + 1 - j++) % spinConfigs.size()]);
}

Tween WheelMatchSpin::MatchFinish(Handle<Button> cancelButton, PictureRef texture) {
  // The speed falls to a fifth over 1.5 s, and the reel is still moving when MatchComplete halts
  // it.
  return Sequence()
      .Append(
          NumberTo(spinSpeed, spinSpeed * kSlowShare, kSlowTime, [this](float speed) { spinSpeed = speed; }))
      .Call([this, cancelButton, texture] { MatchComplete(cancelButton, texture); });
}

void WheelMatchSpin::MatchComplete(Handle<Button> cancelButton, PictureRef texture) {
  isRunning = false;
  // The button takes 0.25 s to shrink, and a tap in that time must not cancel a match already
  // found.
  cancelButton->GetNode().SetIgnoresTaps(true);
  ScaleTo(cancelButton, 0, kCancelTime)
      .OnComplete([cancelButton] { cancelButton->SetActive(false); })
      .Play(this);
  const Handle<Node> maskImg = Find("Flash");
  maskImg->SetAlpha(1);
  Sequence()
      .Interval(kFlashHold)
      .Call([this, texture] { SetResult(texture); })
      .Append(FadeTo(maskImg, 0, kFlashFade))
      .Play(this);
}

// The other cells go, so that none stands beside the result.
void WheelMatchSpin::SetResult(PictureRef texture) {
  const Handle<MatchSpinCell> result = cells.front();
  cells.pop_front();
  for (const auto& cell : cells) cell->SetActive(false);
  result->Preload();
  result->headImage->SetPicture(std::move(texture));
  // The reel halts at an arbitrary height, so both positions are reset to put the face at the
  // origin.
  content->SetPosition({0, 0});
  result->GetNode().SetPosition({0, 0});
  SoundHelper::PlaySound("wheel_match_finsih");
}

REGISTER_COMPONENT(WheelMatchSpin);
REGISTER_COMPONENT(MatchSpinCell);

}  // namespace brisvane::Wheel
