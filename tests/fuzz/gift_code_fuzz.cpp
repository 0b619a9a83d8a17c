// The verdict on a gift code, as the host hands it over.
#include "commerce/rules/gift_code_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  brisvane::GiftCodeResponse::Parse({reinterpret_cast<const char*>(data), size});
  return 0;
}
