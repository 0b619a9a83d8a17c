/*
 * Finds boosts by id in two fixed lists and draws random gifts from the shared random source. The
 * single instance is a const static, so pointers to its boosts stay valid once handed out.
 */
#include "home/rules/gift_manager.h"

#include "frame/helpers/records.h"

namespace brisvane {
namespace {

constexpr int kSpinPercent = 68;

// Draws from the id range, not from the positions, so a list must not be empty and its ids must
// rise without gaps. The ids 1 to 3 give Range(1, 4).
int RandomId(const std::vector<BoostObject>& boosts) {
  return Random::Shared().Range(boosts.front().Id, boosts.back().Id + 1);
}

}  // namespace

const GiftManager& GiftManager::Instance() {
  static const GiftManager instance;
  return instance;
}

const BoostObject* GiftManager::GetboostObjectbyId(int id) const {
  const BoostObject* boost = GetBoostObject1(id);
  return boost ? boost : GetBoostObject2(id);
}

const BoostObject* GiftManager::GetBoostObject1(int id) const {
  return FirstWith(BoostObjects1, &BoostObject::Id, id);
}

const BoostObject* GiftManager::GetBoostObject2(int id) const {
  return FirstWith(BoostObjects2, &BoostObject::Id, id);
}

int GiftManager::GetRandomBoostObjct1() const { return RandomId(BoostObjects1); }

int GiftManager::GetRandomBoostObjct2() const { return RandomId(BoostObjects2); }

// The spin's 68 percent is split evenly between its two kinds, 34 each, which leaves 32 for the
// coins.
GiftType GiftManager::GetWinpageGiftType() const {
  return Random::Shared().Range(0, 100) < kSpinPercent ? GetRandomSpinType() : GiftType::Coin_25;
}

GiftType GiftManager::GetRandomSpinType() const {
  return Random::Shared().Range(0, 2) == 1 ? GiftType::SpinReward_Box : GiftType::SpinReward;
}

}  // namespace brisvane
