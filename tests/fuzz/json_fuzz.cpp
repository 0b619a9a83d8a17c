// The game's JSON reader, which every answer, configuration and template goes through.
#include "engine/core/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto tree = engine::Json::Parse({reinterpret_cast<const char*>(data), size});
  if (!tree) return 0;
  // What the game writes of what it read must read back as the same text. A tree may differ: a
  // repeated key is kept twice, and written once, and either way its last value is the one found.
  const std::string written = tree->Dump();
  const auto reread = engine::Json::Parse(written);
  if (!reread || reread->Dump() != written) __builtin_trap();
  return 0;
}
