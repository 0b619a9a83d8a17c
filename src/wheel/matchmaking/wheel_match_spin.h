#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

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
  void SetCellData();
  void MatchComplete(Handle<Button> cancelButton, PictureRef texture);
  void SetResult(PictureRef texture);

  std::vector<std::string> spinConfigs;
  float spacing = 0;
  float spinSpeed = 0;
  float pitch = 0;
  Handle<Node> content;
  // Lowest first.
  std::vector<Handle<Image>> cells;
  int currentMinIndex = -1;
  bool isRunning = false;
};

}  // namespace brisvane::Wheel
