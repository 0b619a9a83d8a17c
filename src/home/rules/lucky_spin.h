#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class LuckySpinResult { DiamondPackA, DiamondPackB, DiamondPackC, DiamondPackD, UseHint, WatchAdToHint };

struct LuckySpinWedge {
  // 0 for a hint.
  int coins;
  // The wheel's rotation that puts the wedge's centre under the pointer.
  float angle;
  int videoMultiplier;
};

const LuckySpinWedge& WedgeOf(LuckySpinResult result);
// `roll` is 0 to 99.
LuckySpinResult LuckySpinResultOf(int roll, bool isVideoReady);

}  // namespace brisvane
