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
  std::function<int()> currentLevel = [] { return 1; };

  // Lets the A/B test registry read its group, at start-up.
  Action checkTestStrategy = [] {};
  // The live-ops test switch.
  std::function<bool()> isTestEvent = [] { return false; };

  // The stored login's id, if there is a stored login.
  std::function<std::optional<std::string>()> loginUserId = [] { return std::nullopt; };
  std::function<bool()> isFacebookUser = [] { return false; };
  Action uploadProgress = [] {};

  // What decides whether the offer pop-up shows, and which offer.
  std::function<bool()> isInIapGuideShowTime = [] { return false; };
  std::function<bool(bool isFromHome)> isIapGuideDue = [](bool) { return false; };
  std::function<bool()> allowsDiscountPopup = [] { return false; };
  std::function<bool()> hasPurchased = [] { return false; };
  std::function<int()> iapGuideTriggerTimes = [] { return 0; };

  Action clearGuides = [] {};
  Action clearLiveOpsDialogs = [] {};
  // True when a screen of the host's, drawn over the game, took the back key.
  std::function<bool()> escapeHostSheet = [] { return false; };
  // True when a live-ops dialog took the back key.
  std::function<bool()> escapeLiveOpsDialog = [] { return false; };
};

}  // namespace brisvane
