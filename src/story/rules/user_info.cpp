/*
 * Converts a player's level counters to JSON and back. Both directions spell out the same eight
 * keys, so a field added to one has to be added to the other.
 */
#include "story/rules/user_info.h"

namespace brisvane {

std::optional<UserInfo> UserInfo::Parse(std::string_view jsonStr) {
  // Text that fails to parse becomes a default Json, which the object check then turns away along
  // with arrays and plain values.
  const Json json = Json::Parse(jsonStr).value_or(Json());
  if (!json.IsObject()) return std::nullopt;
  return UserInfo{.id = json["id"].AsString(),
                  .name = json["name"].AsString(),
                  .currentLevel = json["currentLevel"].AsInt(),
                  .wrongCount = json["wrongCount"].AsInt(),
                  .illegalCount = json["illegalCount"].AsInt(),
                  .useHintCount = json["useHintCount"].AsInt(),
                  .useBombCount = json["useBombCount"].AsInt(),
                  .authType = static_cast<AuthType>(json["auth_type"].AsInt())};
}

// authType travels as its integer, so renumbering AuthType would change what existing text means.
Json UserInfo::ConvertToJson(const UserInfo& userInfo) {
  return Json::Object({{"id", userInfo.id},
                       {"name", userInfo.name},
                       {"currentLevel", userInfo.currentLevel},
                       {"wrongCount", userInfo.wrongCount},
                       {"illegalCount", userInfo.illegalCount},
                       {"useHintCount", userInfo.useHintCount},
                       {"useBombCount", userInfo.useBombCount},
                       {"auth_type", static_cast<int>(userInfo.authType)}});
}

}  // namespace brisvane
