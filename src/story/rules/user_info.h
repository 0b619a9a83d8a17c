#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// How the player is faring on one level.
struct UserInfo {
  // Nothing unless the text is a JSON object.
  static std::optional<UserInfo> Parse(std::string_view jsonStr);
  static Json ConvertToJson(const UserInfo& userInfo);

  std::string id;
  std::string name;
  int currentLevel = 1;
  int wrongCount = 0;
  int illegalCount = 0;
  int useHintCount = 0;
  int useBombCount = 0;
  AuthType authType{};
};

}  // namespace brisvane
