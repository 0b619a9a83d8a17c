/*
 * Saves the host's keyword in the preferences, then has the game check its test strategy.
 */
#include "frame/host/bridge_checker.h"

#include "frame/game_hooks.h"
#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane {

void BridgeChecker::Check() {
  if (!CPlayerPrefs::HasKey(PrefKeys::LAUNCHER_KEYWORD)) {
    // An empty answer is not stored, so a later start asks again.
    if (const std::string keyword = Reg::PlatformAPI->GetUserKeyword(); !keyword.empty()) {
      CPlayerPrefs::SetString(PrefKeys::LAUNCHER_KEYWORD, keyword);
      CPlayerPrefs::Save();
    }
  }
  // Runs on every check, whether or not a keyword was stored.
  GameHooks::Get().checkTestStrategy();
}

}  // namespace brisvane
