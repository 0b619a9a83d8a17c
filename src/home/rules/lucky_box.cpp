/*
 * Lays out eight shuffled prizes around an empty centre tile and picks a winner in proportion to
 * the chances. A draw has to be scaled to TotalChance, as Winner takes the chances as plain
 * weights. ExtendBoost stores the last level that the digging boost covers.
 */
#include "home/rules/lucky_box.h"

#include "frame/helpers/collection_helper.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/pref_keys.h"

namespace brisvane {

LuckyBox::Prizes LuckyBox::GenerateItemValues() {
  using Type = SpinRewardItemType;
  // The chances add up to 100. The Random tile has 0, so it is on the grid but is never drawn.
  Prizes prizes{{Type::EscapeObject, GiftManager::Instance().GetRandomBoostObjct1(), 5},
                {Type::EscapeObject, GiftManager::Instance().GetRandomBoostObjct2(), 5},
                {Type::CoinPack, 20, 10},
                {Type::CoinPack, 30, 40},
                {Type::CoinPack, 40, 25},
                {Type::CoinPack, 50, 10},
                {Type::CoinPack, 60, 5},
                {Type::Random, 1, 0}};
  CollectionHelper::Shuffle(prizes);
  // Inserted after the shuffle, which would otherwise move the empty tile away from the centre.
  prizes.emplace(prizes.begin() + CenterIndex);
  return prizes;
}

float LuckyBox::TotalChance(const Prizes& prizes) {
  float total = 0;
  for (const SpinRewardItemValue& prize : prizes) total += prize.chance;
  return total;
}

// With chances of 5 and 10, a draw of 12 passes the first tile and wins the second with the
// remaining 7. A draw equal to the total ends on the last tile that has a chance.
int LuckyBox::Winner(const Prizes& prizes, float draw) {
  int winner = 0;
  for (int tile = 0; tile < std::ssize(prizes); ++tile) {
    if (prizes[tile].chance <= 0) continue;
    winner = tile;
    if (draw < prizes[tile].chance) break;
    draw -= prizes[tile].chance;
  }
  return winner;
}

// At level 20 with a boost that ended at 5, ten more days reach 29, so level 20 itself counts. A
// boost still running to 25 is extended to 35.
void LuckyBox::ExtendBoost(const BoostObject& boost, int currentLevel) {
  const int coveredUntil = std::max(CPlayerPrefs::GetInt(PrefKeys::BOOST_UNTIL_DAY), currentLevel - 1);
  CPlayerPrefs::SetInt(PrefKeys::BOOST_UNTIL_DAY, coveredUntil + boost.days);
}

}  // namespace brisvane
