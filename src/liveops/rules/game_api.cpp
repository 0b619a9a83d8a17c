/*
 * Carries out what live events ask of the wallet, the level and the scenes. Changes to the coins
 * pass through ChangeCoins, which posts the balance before and after on the live-ops bus.
 */
#include "liveops/rules/game_api.h"

#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/currency_manager.h"
#include "story/rules/debts.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

const OnRunEnd reset([] { BrisvaneApi::creditWithAnimation = nullptr; });

}  // namespace

int BrisvaneApi::Coins() const { return CurrencyManager::DiamondCount(); }

int BrisvaneApi::CurrentLevel() const { return GameData::CurrentLevel; }

void BrisvaneApi::AddCoins(int count) {
  ChangeCoins([count] { CurrencyManager::AddDiamond(count); });
}

void BrisvaneApi::AddCoinsWithAnim(int count) {
  if (count <= 0 || !creditWithAnimation) return AddCoins(count);
  // The debt is recorded and saved before the coins take off, so the amount is still on record if
  // the run ends in mid-flight.
  std::string debt = Debts::Owe("flight", count);
  CPlayerPrefs::Save();
  PayDebt(std::move(debt), true);
}

void BrisvaneApi::PayDebt(std::string debt, bool animated) {
  ChangeCoins([&debt, animated] {
    animated&& creditWithAnimation ? creditWithAnimation(std::move(debt)) : void(Debts::Pay(debt));
  });
}

void BrisvaneApi::ChangeCoins(const std::function<void()>& change) const {
  const int before = Coins();
  change();
  // Posted as soon as the change returns; coins that an animation credits later are not in the
  // second figure.
  OpeReg::EventDispatcher.DispatchEventWith(OpeEventName::COINS_VALUE_CHANGE, before, Coins());
}

void BrisvaneApi::GoHome(std::string from, Action onEnterAction) {
  SceneNavigator::GoHome(std::move(from), std::move(onEnterAction));
}

}  // namespace brisvane
