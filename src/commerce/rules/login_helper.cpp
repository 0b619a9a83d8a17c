#include "commerce/rules/login_helper.h"

#include "frame/storage/cplayer_prefs.h"

namespace brisvane {
namespace {

RunState<std::optional<LoginUserInfo>> userInfoStatic;

}  // namespace

std::optional<LoginUserInfo> LoginHelper::GetLoginUserInfo() {
  if (!*userInfoStatic) *userInfoStatic = LoginUserInfo::Parse(CPlayerPrefs::GetString(PREF_KEY));
  return *userInfoStatic;
}

void LoginHelper::SaveUserInfo(const LoginUserInfo& loginUserInfo) {
  *userInfoStatic = loginUserInfo;
  CPlayerPrefs::SetString(PREF_KEY, LoginUserInfo::ConvertToJson(loginUserInfo).Dump());
}

bool LoginHelper::IsLoggedIn() { return GetLoginUserInfo().has_value(); }

bool LoginHelper::IsLoggedIn(AuthType authType) {
  const auto user = GetLoginUserInfo();
  return user && user->authType == authType;
}

bool LoginHelper::IsFormalLoggedIn() { return IsLoggedIn() && !IsLoggedIn(AuthType::Guest); }

bool LoginHelper::Logout(const Action& signOutOfFacebook) {
  if (!IsLoggedIn()) return false;
  if (IsLoggedIn(AuthType::Facebook)) signOutOfFacebook();
  CPlayerPrefs::DeleteKey(PREF_KEY);
  userInfoStatic->reset();
  return true;
}

}  // namespace brisvane
