// Reads the extra words found from hostile bytes.
#include "story/rules/extra_words_manager.h"
#include "support/record_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ReadRecord<brisvane::ExtraWordsProgressInfo>({reinterpret_cast<const char*>(data), size});
  return 0;
}
