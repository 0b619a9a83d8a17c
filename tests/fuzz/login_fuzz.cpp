// The server's answer to a login, and the user that it stores and reads back.
#include "commerce/rules/login_helper.h"
#include "support/fuzz_game.h"

using brisvane::LoginHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  brisvane::LoginUserInfo sent{.Name = "Player_ABCDE"};
  if (const auto user = LoginHelper::ReadLoginAnswer(fuzz::Text(data, size), sent)) {
    LoginHelper::SaveUserInfo(*user);
    fuzz::Restart();
    LoginHelper::IsLoggedIn();
    LoginHelper::IsFormalLoggedIn();
  }
  fuzz::Restart();
  return 0;
}
