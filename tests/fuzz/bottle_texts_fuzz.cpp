// The shipped bottle texts already used, as the preferences keep them packed: "3,0,12".
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "support/fuzz_game.h"

using brisvane::DriftBottleManager;
using brisvane::OpeCPlayerPrefs;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::Ship({"Config/drift_bottle_context"});
  // The manager's key: the check below fails if it is ever renamed.
  constexpr const char* kUsedTexts = "drift_bottle_cache";
  OpeCPlayerPrefs::SetString(kUsedTexts, fuzz::Text(data, size));
  int id = 0;
  DriftBottleManager::Instance().GetDriftBottleContent(id);
  // What the manager wrote back must read as a list.
  if (!OpeCPlayerPrefs::GetIntList(kUsedTexts)) __builtin_trap();
  DriftBottleManager::Instance().GetDriftBottleContent(id);
  fuzz::Restart();
  return 0;
}
