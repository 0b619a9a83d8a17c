#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class AuthType { Facebook = 1, Google = 2, Guest = 3 };

struct LoginUserInfo {
  // The game server's id for this player, and the one key to their cloud save.
  std::string Id;
  std::string Name;
  std::string FirstName;
  std::string LastName;
  std::string Picture;
  std::string Token;
  AuthType authType{};
  std::string ThirdPartyUserId;
  std::string Email;
  bool IsFirstLogin = false;
};

}  // namespace brisvane
