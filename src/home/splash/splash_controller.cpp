#include "commerce/rules/user_strategy.h"
#include "frame/base/keep_alive.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/host/android_api.h"
#include "frame/host/bridge_checker.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"
#include "home/rules/drama_manager.h"
#include "home/rules/next_animation_manager.h"
#include "home/rules/object_manager.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/guide_manager.h"

namespace brisvane {
namespace {

// The story goes first: the others read its content and the player's place in it.
void LoadData() {
  GameData::Init();
  ChallengeGameData::Init();
  ObjectManager::Init();
  DramaManager::Init();
  GuideManager::Init();
  GameData::InitSdeStory();
  ExtraWordsManager::Init();
  NextAnimationManager::Init();
}

// The first scene: makes everything that lasts for the whole run, and moves on.
class SplashController final : public SceneBaseController {
 public:
  void GoBack() override {}

 private:
  // The engine follows a single pointer, so there is no multi-touch to switch off.
  void Started() override {
    Reg::ScreenSize = GetNode().Size();
    Reg::PlatformAPI = std::make_shared<AndroidAPI>();
    Reg::PlatformAPI->Initialize();
    CreateKeepAliveObjects();
    BridgeChecker::Check();
    LoadData();
    CacheManager::PreloadDialogTemplate("ShopDialog");
    if (UserStrategy::IsFirstLaunch()) {
      SceneNavigator::GoStoryBg(TransitionType::None);
    } else {
      SceneNavigator::GoHome(false, TransitionType::None);
    }
  }
};

REGISTER_COMPONENT(SplashController);

}  // namespace
}  // namespace brisvane
