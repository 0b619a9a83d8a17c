/*
 * Turns a roll into a wheel result, and a result into its wedge.
 */
#include "home/rules/lucky_spin.h"

namespace brisvane {

const LuckySpinWedge& WedgeOf(LuckySpinResult result) {
  // The rows follow the order of LuckySpinResult, so both must change together.
  static constexpr std::array<LuckySpinWedge, 6> kWedges{
      {{10, 180, 6}, {20, 60, 3}, {40, 120, 2}, {60, 300, 2}, {0, 240, 0}, {0, 0, 0}}};
  return kWedges.at(static_cast<size_t>(result));
}

LuckySpinResult LuckySpinResultOf(int roll, bool isVideoReady) {
  using enum LuckySpinResult;
  // Without a video these rolls fall through to DiamondPackA, whose share grows from 30 to 65 in
  // 100.
  if (roll < 35 && isVideoReady) return WatchAdToHint;
  if (roll < 65) return DiamondPackA;
  if (roll < 85) return DiamondPackB;
  if (roll < 90) return DiamondPackC;
  return roll < 95 ? DiamondPackD : UseHint;
}

}  // namespace brisvane
