// The live events' configuration, as the host hands it over. Its packed form is unpacked as the A/B one is.
#include "liveops/rules/activity_helper.h"
#include "support/fuzz_game.h"

using brisvane::ActivityHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::Host().activityConfig = fuzz::Text(data, size);
  ActivityHelper::LoadConfig();
  ActivityHelper::RefreshBattleAndCollectionActivity(27);
  fuzz::Restart();
  return 0;
}
