// The answers' cache on disk: its index and the answers it holds, read back by a call that may use them.
#include "engine/core/digest.h"
#include "frame/net/base_api.h"
#include "frame/net/http_client_builder.h"
#include "frame/net/simple_cache.h"
#include "support/fuzz_game.h"

namespace {

class CachedCall : public brisvane::BaseAPI {
 public:
  CachedCall() : BaseAPI(nullptr) {
    IsSaveCache = true;
    OnCacheRestore = [](const std::string& answer) { engine::Json::Parse(answer); };
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const std::string bytes = fuzz::Text(data, size);
  // The index, then after the first line feed the answer cached under the call's key.
  const size_t split = bytes.find('\n');
  const brisvane::HttpClientBuilder request;
  fuzz::PlaceFile("HttpCache/dic", bytes.substr(0, split));
  if (split != std::string::npos) {
    fuzz::PlaceFile("HttpCache/" + engine::EncodeBase64(brisvane::BaseAPI::GetCacheFileName(request)),
                    bytes.substr(split + 1));
  }
  CachedCall().SendRequest(request);
  brisvane::SimpleCache::Instance().SaveCache("fuzz", "{}");
  fuzz::Restart();
  return 0;
}
