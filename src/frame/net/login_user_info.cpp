/*
 * Converts a player's login record to and from its stored JSON. Both directions must use the same
 * member names, or a field is lost between saving and loading. The token is dropped both ways:
 * written as an empty text and ignored when read.
 */
#include "frame/net/login_user_info.h"

namespace brisvane {

std::optional<LoginUserInfo> LoginUserInfo::Parse(std::string_view jsonStr) {
  const Json json = Json::Parse(jsonStr).value_or(Json());
  if (!json.IsObject()) return std::nullopt;
  // Designated initializers must follow the order of the fields in the struct. The auth type is
  // cast unchecked, so a stored 7 stays 7 and equals no named type.
  return LoginUserInfo{.Id = json["id"].AsString(),
                       .Name = json["name"].AsString(),
                       .FirstName = json["first_name"].AsString(),
                       .LastName = json["last_name"].AsString(),
                       .Picture = json["picture"].AsString(),
                       .Token = {},
                       .authType = static_cast<AuthType>(json["auth_type"].AsInt()),
                       .ThirdPartyUserId = json["third_party_user_id"].AsString(),
                       .Email = json["email"].AsString(),
                       .IsFirstLogin = json["isFirstLogin"].AsBool()};
}

Json LoginUserInfo::ConvertToJson(const LoginUserInfo& userInfo) {
  // These names belong to the stored form, and differ from those ApiUserLogin sends, such as
  // "firstName".
  return Json::Object({{"id", userInfo.Id},
                       {"name", userInfo.Name},
                       {"first_name", userInfo.FirstName},
                       {"last_name", userInfo.LastName},
                       {"picture", userInfo.Picture},
                       {"token", ""},
                       {"auth_type", static_cast<int>(userInfo.authType)},
                       {"third_party_user_id", userInfo.ThirdPartyUserId},
                       {"email", userInfo.Email},
                       {"isFirstLogin", userInfo.IsFirstLogin}});
}

}  // namespace brisvane
