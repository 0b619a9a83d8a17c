// Any answer of the game's API, through the envelope that every call checks, cached or not.
#include "frame/net/base_api.h"
#include "support/fuzz_game.h"

namespace {

class FuzzedCall : public brisvane::BaseAPI {
 public:
  explicit FuzzedCall(bool encoded) : BaseAPI(nullptr) {
    IsSaveCache = true;
    isEncode = encoded;
    OnSuccess = [](const std::string& answer) { engine::Json::Parse(answer); };
    OnError = [](const std::string&, int) {};
  }
  using BaseAPI::HandleAnswer;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const auto client = brisvane::HttpClient::Create(nullptr, brisvane::HttpClientBuilder());
  client->Data = fuzz::Text(data, size);
  for (const bool encoded : {false, true}) FuzzedCall(encoded).HandleAnswer(*client, "fuzz");
  fuzz::Restart();
  return 0;
}
