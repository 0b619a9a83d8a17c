/*
 * Defines the shared platform bridge and server address, and restores Reg's starting values when a
 * run ends. A new field that changes during a run needs a line in the reset, matching its
 * initializer, or its value carries over.
 */
#include "frame/reg.h"

#include "frame/host/android_api.h"

namespace brisvane {
namespace {

constexpr const char* kDefaultDomain = "https://api.brisvane.example/";

const OnRunEnd resetRegistry([] {
  Reg::EventDispatcher.RemoveAllEventListeners();
  Reg::PlatformAPI = std::make_shared<AndroidAPI>();
  Reg::ScreenSize = {0, 0};
  Reg::Domain = kDefaultDomain;
  Reg::IsLoginFromSync = false;
  Reg::isRecordUserBehavior = false;
  Reg::isWelcomRewardClaimed = false;
  Reg::IsFirstEnterHomePage = true;
  Reg::chapterIndex = -1;
  Reg::expConsumedDiamon = false;
  Reg::isTrfLoadImage = false;
  Reg::isShowFreeCoinsDialog = false;
});

}  // namespace

std::shared_ptr<IPlatformAPI> Reg::PlatformAPI = std::make_shared<AndroidAPI>();
std::string Reg::Domain = kDefaultDomain;

}  // namespace brisvane
