// The server's answer to a login, and the user that it stores and reads back.
#include "support/stored_user.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  const brisvane::LoginUserInfo sent{.Name = "Player_ABCDE"};
  if (const auto user = brisvane::LoginHelper::ReadLoginAnswer(fuzz::Text(data, size), sent))
    fuzz::StoreAndReadBack(*user);
  fuzz::Restart();
  return 0;
}
