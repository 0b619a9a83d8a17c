// The wheel game's phrases as the server sends them, and as they are read back from their cache.
#include "support/fuzz_game.h"
#include "wheel/rules/wheel_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::Ship({"wheel_levels", "wheel_levels_first", "wheel_config"});
  // Made once: its shipped content costs far more to read than an answer. Each answer replaces
  // the cached phrases and their version, which is all that an answer reaches.
  static auto& wheel = engine::Stage::Root().AddChild("WheelManager").Add<brisvane::Wheel::WheelManager>();
  wheel.HandleServerData(fuzz::Text(data, size));
  wheel.GetWheelLevelInfo();
  return 0;
}
