// The remote configuration, as the host hands it over.
#include "frame/config/config_controller.h"
#include "support/fuzz_game.h"

using brisvane::ConfigController;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::Host().config = fuzz::Text(data, size);
  for (const auto read :
       {ConfigController::GetInterstialInterval, ConfigController::GetInterstialIntervalEnable,
        ConfigController::GetInitCoinCount, ConfigController::GetLevelClearCoinCount,
        ConfigController::GetChapterClearCoinCount, ConfigController::GetFreeCoinsCount,
        ConfigController::GetVerifyIAPEnabled})
    read();
  // A braced list needs one function type throughout, hence a second loop. The results are
  // dropped: only a crash or a sanitizer's report counts.
  for (const auto read : {ConfigController::IsVideoAdInterval, ConfigController::IsSignInTest,
                          ConfigController::IsCrossModeEnabled, ConfigController::ShouldShowBank,
                          ConfigController::ShouldShowWheelGame, ConfigController::ShouldShowDriftBottle,
                          ConfigController::IsTrfAdHomeEntryEnable, ConfigController::IsTrfIntsAdEnable})
    read();
  return 0;
}
