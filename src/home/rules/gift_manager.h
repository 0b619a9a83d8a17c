#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The gift on the level-clear page.
enum class GiftType { None, Coin_25, DoubleCoins, SpinReward, SpinReward_Box, EscapeObject, NoAd };

// A prize of the lucky box, which speeds up the digging for `days` levels.
struct BoostObject {
  int Id = 0;
  std::string name;
  std::string desc;
  int days = 0;

  std::string Picture() const { return "Images/spin_" + name; }
};

class GiftManager {
 public:
  // The levels whose win offers an object upgrade.
  static constexpr std::array canUpgradeLevels{13,  19,  22,  28,  40,  54,  104, 108,
                                               121, 129, 137, 165, 187, 194, 201, 208};

  static const GiftManager& Instance();

  // Null for an unknown id.
  const BoostObject* GetboostObjectbyId(int id) const;
  const BoostObject* GetBoostObject1(int id) const;
  const BoostObject* GetBoostObject2(int id) const;
  // The id of a boost of that list.
  int GetRandomBoostObjct1() const;
  int GetRandomBoostObjct2() const;

  GiftType GetWinpageGiftType() const;
  GiftType GetRandomSpinType() const;

  const std::vector<BoostObject> BoostObjects1{
      {1, "toothbrush", "10", 10}, {2, "toothpaste", "10", 10}, {3, "towel", "10", 10}};
  const std::vector<BoostObject> BoostObjects2{{4, "water", "10", 10}, {5, "cola", "10", 10}};
};

}  // namespace brisvane
