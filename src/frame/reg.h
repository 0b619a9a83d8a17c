#pragma once

#include "frame/events/app_event_dispatcher.h"
#include "frame/prelude.h"

namespace brisvane {

// What the whole run shares.
struct Reg {
  static inline AppEventDispatcher EventDispatcher{"Global"};
  // In canvas units, as it was at start-up.
  static inline Vec2 ScreenSize{0, 0};
};

}  // namespace brisvane
