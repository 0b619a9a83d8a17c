#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Sweeps the child "Light" across a row of cells. See Pieces/RowFlash.
class DIYFlash : public Component {
 public:
  // From the first cell's position to the last's; `loop` as for Tween::Loops.
  void Play(Vec2 fromPos, Vec2 toPos, float height, int loop);

 private:
  void Configure(const Json& settings) override { duration = settings["duration"].AsFloat(duration); }
  void Enabled() override { sequence.Kill(); }

  float duration = 1;
  Tween sequence;
};

}  // namespace brisvane
