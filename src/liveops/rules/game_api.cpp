#include "liveops/rules/game_api.h"

#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

const OnRunEnd reset([] { BrisvaneApi::creditWithAnimation = nullptr; });

}  // namespace

int BrisvaneApi::Coins() const { return CurrencyManager::DiamondCount(); }

int BrisvaneApi::CurrentLevel() const { return GameData::CurrentLevel; }

void BrisvaneApi::AddCoins(int count) { ChangeCoins(CurrencyManager::AddDiamond, count); }

void BrisvaneApi::AddCoinsWithAnim(int count) {
  ChangeCoins(creditWithAnimation ? creditWithAnimation : CurrencyManager::AddDiamond, count);
}

void BrisvaneApi::OweCoins(int count) {
  CurrencyManager::Owe(count);
  CPlayerPrefs::Save();
}

// The flight owes its coins again until the first lands, so the debt is never left unsaved.
void BrisvaneApi::PayOwedCoins(int count, bool animated) {
  CurrencyManager::TakeOwed(count);
  animated ? AddCoinsWithAnim(count) : AddCoins(count);
}

void BrisvaneApi::ChangeCoins(void (*change)(int), int count) const {
  const int before = Coins();
  change(count);
  OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::COINS_VALUE_CHANGE, before, Coins());
}

void BrisvaneApi::GoHome(std::string from, Action onEnterAction) {
  SceneNavigator::GoHome(std::move(from), std::move(onEnterAction));
}

}  // namespace brisvane
