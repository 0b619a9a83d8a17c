#pragma once

#include <deque>

#include "frame/prelude.h"

namespace brisvane::Wheel {

// One face of the reel.
class MatchSpinCell final : public Component {
 public:
  void Preload() { SetActive(true); }
  // Puts `cell` one pitch above this one.
  void InsetCell(MatchSpinCell& cell, float spacing) const;
  // Puts `cell` one pitch below this one.
  void AppendCell(MatchSpinCell& cell, float spacing) const;

  Handle<Image> headImage;

 private:
  void Created() override { headImage = Find<Image>(""); }
};

// The column of faces that rolls past while an opponent is sought.
class WheelMatchSpin final : public Component {
 public:
  void StartSpin() { isRunning = true; }
  // Slows down and stops on that face. Not yet played.
  Tween MatchFinish(Handle<Button> cancelButton, PictureRef texture);

 private:
  void Configure(const Json& settings) override;
  void Created() override;
  void Update() override;
  void Init();
  void LoadCell();
  void PreloadSpin();
  void SpinUpdate();
  void CalculateVisibleRowRange();
  // Carries the lowest cells to the top until the reel shows the visible rows.
  void AdjustCurrentCells();
  void SetCellData(int minIndex);
  void Clear();
  void MatchComplete(Handle<Button> cancelButton, PictureRef texture);
  void SetResult(PictureRef texture);

  std::string cellTemplate;
  std::vector<std::string> spinConfigs;
  float spacing = 0;
  float spinSpeed = 0;
  Vec2 cellSize{0, 0};
  Handle<Node> content;
  // Lowest first.
  std::deque<Handle<MatchSpinCell>> cells;
  std::vector<Handle<MatchSpinCell>> cellList;
  int minRowIndex = -1;
  int currentMinIndex = -1;
  bool isRunning = false;
};

}  // namespace brisvane::Wheel
