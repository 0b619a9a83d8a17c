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

std::optional<LoginUserInfo> LoginHelper::ReadLoginAnswer(std::string_view answer, LoginUserInfo sent) {
  const Json user = Json::Parse(answer).value_or(Json())["data"];
  // The id is the one key to the cloud save: a record without it must not replace the stored user.
  if (user["userId"].AsString().empty()) return std::nullopt;
  // Without the server's word the provider's stands, or the user would no longer count as signed in.
  sent.authType = static_cast<AuthType>(user["authType"].AsInt(static_cast<int>(sent.authType)));
  sent.Id = user["userId"].AsString();
  sent.Picture = user["profileUrl"].AsString();
  sent.Name = user["name"].AsString();
  sent.IsFirstLogin = user["isFirstLogin"].AsBool();
  return sent;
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
