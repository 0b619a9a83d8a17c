#pragma once

#include "commerce/rules/login_helper.h"
#include "support/fuzz_game.h"

namespace fuzz {

// Stores a user as a sign-in does, starts the game again, and demands the same user back: the stored
// id is the one key to the player's cloud save and events.
inline void StoreAndReadBack(const brisvane::LoginUserInfo& user) {
  using brisvane::LoginHelper;
  LoginHelper::SaveUserInfo(user);
  Relaunch();
  const auto stored = LoginHelper::GetLoginUserInfo();
  if (!stored || stored->Id != user.Id) __builtin_trap();
  LoginHelper::IsFormalLoggedIn();
}

}  // namespace fuzz
