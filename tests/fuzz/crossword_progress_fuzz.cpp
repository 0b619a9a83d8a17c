// Reads the crossword's progress from hostile bytes.
#include "crossword/rules/level_progress_info.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReadRecord<brisvane::CrossChallenge::LevelProgressInfo>({reinterpret_cast<const char*>(data), size});
  return 0;
}
