#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class LandingRewardType { Coin, Bomb };

struct LandingRewardInfo {
  LandingRewardType ItemType = LandingRewardType::Coin;
  int Count = 0;
  // The day of the cycle, from 1.
  int Index = 0;
};

// The rewards for coming back day after day.
struct LandingRewardManager {
  static std::vector<LandingRewardInfo> GetAllLandingRewardInfos() {
    using enum LandingRewardType;
    return {{Coin, 45, 1},  {Coin, 60, 2},  {Bomb, 2, 3}, {Coin, 80, 4},
            {Coin, 100, 5}, {Coin, 120, 6}, {Bomb, 3, 7}};
  }
};

}  // namespace brisvane
