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
    const bool firstLaunch = UserStrategy::IsFirstLaunch();
    // Read while the data loads, so that the next scene shows at once.
    Stage::ReadSceneAhead(firstLaunch ? "StoryBg" : "Home");
    Reg::ScreenSize = GetNode().Size();
    Reg::PlatformAPI = std::make_shared<AndroidAPI>();
    Reg::PlatformAPI->Initialize();
    CreateKeepAliveObjects();
    BridgeChecker::Check();
    LoadData();
    CacheManager::PreloadDialogTemplate("ShopDialog");
    if (firstLaunch) {
      SceneNavigator::GoStoryBg(TransitionType::None);
    } else {
      SceneNavigator::GoHome(false, TransitionType::None);
    }
  }
};

REGISTER_COMPONENT(SplashController);

}  // namespace
}  // namespace brisvane
