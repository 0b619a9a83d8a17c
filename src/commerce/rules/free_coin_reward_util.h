#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct FreeCoinRewardUtil {
  // The coins for a watched free-hint video.
  static int GetRewardNum() { return 25; }
};

}  // namespace brisvane
