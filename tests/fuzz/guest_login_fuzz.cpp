// The server's answer to a guest's sign-up for an online event, and the guest that it stores and reads back.
#include "commerce/rules/login_helper.h"
#include "support/fuzz_game.h"

using brisvane::LoginHelper;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  if (const auto guest = LoginHelper::ReadGuestAnswer(fuzz::Text(data, size))) {
    LoginHelper::SaveUserInfo(*guest);
    fuzz::Relaunch();
    // A stored guest must read back as itself, or every event would sign it up again.
    const auto stored = LoginHelper::GetLoginUserInfo();
    if (!stored || stored->Id != guest->Id) __builtin_trap();
    LoginHelper::IsFormalLoggedIn();
  }
  fuzz::Restart();
  return 0;
}
