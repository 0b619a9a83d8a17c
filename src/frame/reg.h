#pragma once

#include "frame/events/app_event_dispatcher.h"
#include "frame/host/platform_api.h"
#include "frame/prelude.h"

namespace brisvane {

// What the whole run shares.
struct Reg {
  static inline AppEventDispatcher EventDispatcher{"Global"};
  // Until the splash screen sets it, a bridge that reaches no host.
  static std::shared_ptr<IPlatformAPI> PlatformAPI;
  // In canvas units, as it was at start-up.
  static inline Vec2 ScreenSize{0, 0};

  // The API server, ending with "/". Start-up may point it at another one.
  static std::string Domain;
  static constexpr const char* Domain_ios = "https://api-ios.brisvane.example/";
  static constexpr const char* PrivacyUrl = "https://www.brisvane.example/privacy.html";
  static constexpr const char* ServiceUrl = "https://www.brisvane.example/service.html";

  // The login under way was started from the data-sync button.
  static inline bool IsLoginFromSync = false;
  static inline bool isRecordUserBehavior = false;
  static inline bool isWelcomRewardClaimed = false;
  static inline bool IsFirstEnterHomePage = true;
  // The chapter chosen in the chapter list.
  static inline int chapterIndex = -1;
  // The current level's explanation was paid for.
  static inline bool expConsumedDiamon = false;
  // The cross-promotion pictures were preloaded.
  static inline bool isTrfLoadImage = false;
  static inline bool isShowFreeCoinsDialog = false;
};

}  // namespace brisvane
