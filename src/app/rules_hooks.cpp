/*
 * Fills the shared GameHooks table in two halves, story and commerce. The lambdas and function
 * addresses stored here look up their answers when a hook is called, not when it is set.
 */
#include "app/rules_hooks.h"

#include "commerce/rules/iap_strategy.h"
#include "commerce/rules/login_helper.h"
#include "commerce/rules/test_strategy.h"
#include "commerce/sync/synchronize_scr.h"
#include "frame/game_hooks.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/game_options.h"
#include "story/rules/guide_manager.h"

namespace brisvane {
namespace {

void SetStoryHooks(GameHooks& hooks) {
  hooks.isSoundOn = [] { return GameOptions::Instance().IsBtnSoundOn(); };
  hooks.isMusicOn = [] { return GameOptions::Instance().IsBgMusicOn(); };
  hooks.setSoundOn = [](bool on) { GameOptions::Instance().SetIsBtnSoundOn(on); };
  hooks.setMusicOn = [](bool on) { GameOptions::Instance().SetIsBgMusicOn(on); };
  hooks.diamondCount = CurrencyManager::DiamondCount;
  // A lambda, because CurrentLevel is a variable: storing its value would freeze the level at the
  // time of wiring.
  hooks.currentLevel = [] { return GameData::CurrentLevel; };
  hooks.clearGuides = GuideManager::Clear;
}

void SetCommerceHooks(GameHooks& hooks) {
  hooks.checkTestStrategy = [] { TestStrategy::Check(false); };
  hooks.loginUserId = [] {
    const auto user = LoginHelper::GetLoginUserInfo();
    // No login gives nullopt, not an id of some special value. The explicit optional gives both
    // branches of the ?: a common type.
    return user ? std::optional(user->Id) : std::nullopt;
  };
  hooks.isFacebookUser = [] { return LoginHelper::IsLoggedIn(AuthType::Facebook); };
  // Instance is read when the hook runs, so it must be set by then, but not yet at wiring.
  hooks.uploadProgress = [] { SynchronizeScr::Instance->PostLocalData(); };
  hooks.isInIapGuideShowTime = IapStrategy::IsInIAPGuideShowTime;
  hooks.isIapGuideDue = [](bool isFromHome) {
    // The home screen has its own rule for the offer, and other callers share the second one.
    return isFromHome ? IapStrategy::ShowShowHomeHillGuide() : IapStrategy::ShouldShowHillGuide();
  };
  hooks.hasPurchased = IapStrategy::GetIsPurchased;
  hooks.iapGuideTriggerTimes = IapStrategy::GetIAPGuideTriggerTimes;
}

}  // namespace

void SetRulesHooks() {
  SetStoryHooks(GameHooks::Get());
  SetCommerceHooks(GameHooks::Get());
}

}  // namespace brisvane
