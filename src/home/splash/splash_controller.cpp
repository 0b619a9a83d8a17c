#include "frame/base/keep_alive.h"
#include "frame/dialogs/cache_manager.h"
#include "frame/host/android_api.h"
#include "frame/host/bridge_checker.h"
#include "frame/reg.h"
#include "frame/scenes/scene_navigator.h"

namespace brisvane {
namespace {

// The first scene: makes everything that lasts for the whole run, and moves on.
class SplashController final : public SceneBaseController {
 public:
  void GoBack() override {}

 private:
  void Started() override {
    Reg::ScreenSize = GetNode().Size();
    Reg::PlatformAPI = std::make_shared<AndroidAPI>();
    Reg::PlatformAPI->Initialize();
    CreateKeepAliveObjects();
    BridgeChecker::Check();
    CacheManager::PreloadDialogTemplate("ShopDialog");
  }
};

REGISTER_COMPONENT(SplashController);

}  // namespace
}  // namespace brisvane
