#pragma once

#include "frame/prelude.h"

namespace brisvane {

// All that the frame needs from the game above it. src/app/ sets these; as they stand, the frame
// runs alone.
struct GameHooks {
  static GameHooks& Get();

  std::function<bool()> isSoundOn = [] { return true; };
  std::function<bool()> isMusicOn = [] { return true; };
  std::function<void(bool)> setSoundOn = [](bool) {};
  std::function<void(bool)> setMusicOn = [](bool) {};

  std::function<int()> diamondCount = [] { return 0; };

  Action clearGuides = [] {};
  Action clearLiveOpsDialogs = [] {};
  // True when a live-ops dialog took the back key.
  std::function<bool()> escapeLiveOpsDialog = [] { return false; };
};

}  // namespace brisvane
