// The cloud save as the server sends it back, through the decision that the download makes of it.
#include "commerce/rules/synchronize_info.h"
#include "support/fuzz_game.h"

using brisvane::SynchronizeInfo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto download = SynchronizeInfo::ReadDownload(fuzz::Text(data, size));
  if (download.isEmpty && download.cloud) __builtin_trap();
  // The game uploads what it keeps: that must read back as itself.
  if (download.cloud && !SynchronizeInfo::Parse(download.cloud->ConvertToJson())) __builtin_trap();
  return 0;
}
