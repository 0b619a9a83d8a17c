// The server's time, in the answer to its request and as the host hands it over.
#include "frame/time/sync_data.h"
#include "support/fuzz_game.h"

using brisvane::SyncData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string text = fuzz::Text(data, size);
  SyncData::OnSuccess(text);
  SyncData::GetServerTimestamp();
  SyncData::ServerTime();
  SyncData::OnTimestampSynced(text);
  SyncData::GetServerTimestamp();
  SyncData::ServerTime();
  fuzz::Restart();
  return 0;
}
