#pragma once

#include "home/rules/gift_manager.h"

namespace brisvane {

enum class SpinRewardItemType { CoinPack, EscapeObject, RemoveAds, Random, Empty };

struct SpinRewardItemValue {
  SpinRewardItemType itemType = SpinRewardItemType::Empty;
  // Coins, or the id of a boost.
  int itemValue = 0;
  float chance = 0;
};

// The prizes of the lucky box, one for each tile of its 3 x 3 grid.
struct LuckyBox {
  using Prizes = std::vector<SpinRewardItemValue>;
  static constexpr int CenterIndex = 4;

  static Prizes GenerateItemValues();
  static float TotalChance(const Prizes& prizes);
  // The tile that a draw between 0 and the total chance wins.
  static int Winner(const Prizes& prizes, float draw);
  static void ExtendBoost(const BoostObject& boost, int currentLevel);
};

}  // namespace brisvane
