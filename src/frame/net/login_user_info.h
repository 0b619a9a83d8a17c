#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class AuthType { Facebook = 1, Google = 2, Guest = 3 };

struct LoginUserInfo {
  // The stored form, which never holds a token. Parse gives nothing unless the text is a JSON object.
  static std::optional<LoginUserInfo> Parse(std::string_view jsonStr);
  static Json ConvertToJson(const LoginUserInfo& userInfo);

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
