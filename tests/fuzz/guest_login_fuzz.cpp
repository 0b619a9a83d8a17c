// The server's answer to a guest's sign-up for an online event, and the guest that it stores and reads back.
#include "support/stored_user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  if (const auto guest = brisvane::LoginHelper::ReadGuestAnswer(fuzz::Text(data, size)))
    fuzz::StoreAndReadBack(*guest);
  fuzz::Restart();
  return 0;
}
