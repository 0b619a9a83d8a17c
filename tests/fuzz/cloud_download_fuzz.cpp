// The cloud save as the server sends it back.
#include "commerce/rules/synchronize_info.h"
#include "support/fuzz_game.h"

using brisvane::SynchronizeInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const engine::Json answer = engine::Json::Parse(fuzz::Text(data, size)).value_or(engine::Json());
  const engine::Json& record = answer["data"];
  SynchronizeInfo::HoldsProgress(record);
  const auto cloud = SynchronizeInfo::Parse(record);
  // The game uploads what it keeps: that must read back as itself.
  if (cloud && !SynchronizeInfo::Parse(cloud->ConvertToJson())) __builtin_trap();
  return 0;
}
