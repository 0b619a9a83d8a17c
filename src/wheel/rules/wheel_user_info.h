#pragma once

#include "engine/graphics/picture.h"
#include "frame/prelude.h"

namespace brisvane::Wheel {

inline constexpr int kEntryFee = 100;
inline constexpr int kPot = 2 * kEntryFee;

// Who sits in one seat of a match.
struct WheelUserInfo {
  // A robot's purse: mostly modest, now and then a great deal more.
  static int GetRandomCredits(int basePrice) {
    Random& random = Random::Shared();
    const int fives = random.Range(0, 2000) == 0  ? random.Range(4000, 40000)
                      : random.Range(0, 200) == 0 ? random.Range(400, 4000)
                      : random.Range(0, 20) == 0  ? random.Range(40, 400)
                                                  : random.Range(0, 40);
    return basePrice + 5 * fives;
  }

  std::string userName;
  PictureRef headTexture;
  // A robot's, after its fee.
  int coins = 0;
};

}  // namespace brisvane::Wheel
