#pragma once

#include "frame/prelude.h"
#include "frame/reg.h"
#include "liveops/rules/game_api.h"
#include "liveops/rules/ope_app_event_dispatcher.h"

namespace brisvane {

// What live events share: their way to the game, to each other and to the host.
struct OpeReg {
  // Makes every event count as running.
  static inline bool isTestEvent = false;
  static inline const std::unique_ptr<brisvane::GameApi> GameApi = std::make_unique<BrisvaneApi>();
  static inline OpeAppEventDispatcher EventDispatcher;
  static inline const std::shared_ptr<IPlatformAPI>& PlatformAPI = Reg::PlatformAPI;
  // The word-search battle's event time has run out.
  static inline bool wordDiceTimeEnd = false;
};

}  // namespace brisvane
