// The link that launched the game, as the host hands it over.
#include "frame/lifecycle/application_start.h"
#include "support/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  static auto& start = engine::Stage::Root().AddChild("ApplicationStart").Add<brisvane::ApplicationStart>();
  start.HandleOpenURL(fuzz::Text(data, size));
  return 0;
}
