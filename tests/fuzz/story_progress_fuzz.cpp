// Reads the story's and the side story's progress from hostile bytes.
#include "story/rules/level_progress_info.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReadRecord<brisvane::LevelProgressInfo>({reinterpret_cast<const char*>(data), size});
  return 0;
}
