#pragma once

#include "commerce/rules/app_hint_reward_ad.h"
#include "frame/events/app_event_type.h"
#include "frame/prelude.h"

namespace brisvane {

// Rewarded videos by name. What becomes of one arrives on the bus: FreeHintRewarded, FreeHintClosed ...
class VideoController {
 public:
  static constexpr const char* freehint = "free_coins";
  static constexpr const char* levelClear = "level_clear";
  static constexpr const char* chapterClear = "chapter_clear";
  static constexpr const char* luckyspin = "lucky_spin";
  static constexpr const char* shopad = "shopad";
  static constexpr const char* objectUpgrade = "objectupgrade";
  static constexpr const char* shopCloseFreeCoins = "shopclosefreecoins";
  // These two raise no events.
  static constexpr const char* luckySpinNotify = "lucky_spin_notify";
  static constexpr const char* welback = "welback";

  static void Setup();
  static void Init(AppHintRewardAd& obj, AppEventType loaded, AppEventType rewarded, AppEventType closed,
                   AppEventType clicked);
  static void Destroy(AppHintRewardAd& obj);
  static void DestroyAll();

  // Null for an unknown name.
  static AppHintRewardAd* GetVideoInstance(std::string_view sou);
  static bool IsLoaded(std::string_view sou);
  // Shows the video if it is ready, and says whether it was.
  static bool TryLookVideo(std::string_view sou);
};

}  // namespace brisvane
