// Reads a live event's slot, the battle's among them, from hostile bytes.
#include "liveops/rules/activity_detail.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReadRecord<brisvane::ActivityDetail>({reinterpret_cast<const char*>(data), size});
  return 0;
}
