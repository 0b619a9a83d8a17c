#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// The stored user, whether signed in with Facebook or as a guest.
class LoginHelper {
 public:
  static constexpr const char* PREF_KEY = "UserAuth";

  static std::optional<LoginUserInfo> GetLoginUserInfo();
  // Reaches the disk with the next save of the preferences.
  static void SaveUserInfo(const LoginUserInfo& loginUserInfo);
  // The user that the server's answer to a login makes of the one sent; nothing without an id.
  static std::optional<LoginUserInfo> ReadLoginAnswer(std::string_view answer, LoginUserInfo sent);

  static bool IsLoggedIn();
  static bool IsLoggedIn(AuthType authType);
  // Signed in, and not as a guest.
  static bool IsFormalLoggedIn();
  // Forgets the user; false when there is none. `signOutOfFacebook` runs first, for a Facebook user.
  static bool Logout(const Action& signOutOfFacebook);
};

}  // namespace brisvane
