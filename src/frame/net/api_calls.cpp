/*
 * Builds the address, parameters and body of each server call and passes them to
 * BaseAPI::SendRequest, which does the caching, the sending and the checks on the answer. The
 * calls that send a body go through JsonPost, the others are plain GETs. Results come back only
 * through the callbacks set on the call object beforehand.
 */
#include "frame/net/api_calls.h"

#include "frame/game_hooks.h"

namespace brisvane {
namespace {

constexpr const char* kJsonType = "application/json";

HttpClientBuilder JsonPost(std::string path, std::string body) {
  return HttpClientBuilder()
      .Path(std::move(path))
      .Method(HttpMethod::Post)
      .Body(std::move(body))
      .ContentType(kJsonType);
}

}  // namespace

void ApiSynctime::Request() const {
  SendRequest(HttpClientBuilder().Path("config/tssca").ContentType(kJsonType));
}

void ApiGetServerData::Request(const std::string& uniqId) const {
  SendRequest(HttpClientBuilder().Path("con/udd").Param("userid", uniqId));
}

void ApiPostUserData::Request(const std::string& data) const {
  const auto userId = GameHooks::Get().loginUserId();
  if (!userId) return;
  Log::Warning("{}", Reg::Domain);
  // The user id travels in the address, beside the encoded body. If `eudd` gives an empty text,
  // HttpClient sends nothing and reports an error instead.
  SendRequest(JsonPost("con/udu", Reg::PlatformAPI->eudd(data)).Param("userid", *userId));
}

void ApiRandomUser::Request(int count) const {
  SendRequest(HttpClientBuilder().Path("level/randUserList").Param("count", count));
}

void ApiUserLogin::Request(const LoginUserInfo& loginUserInfo) const {
  SendRequest(JsonPost("user/login", ConvertBody(loginUserInfo)));
}

std::string ApiUserLogin::ConvertBody(const LoginUserInfo& info) {
  // A type without a branch below sends this member alone: Google gives a body with just authType
  // 2.
  Json body = Json::Object({{"authType", static_cast<int>(info.authType)}});
  if (info.authType == AuthType::Guest) {
    body.Overlay(Json::Object({{"name", info.Name}, {"lastName", ""}}));
  } else if (info.authType == AuthType::Facebook) {
    body.Overlay(Json::Object({{"uniqId", info.ThirdPartyUserId},
                               {"firstName", info.FirstName},
                               {"lastName", info.LastName},
                               {"profileUrl", info.Picture},
                               {"email", info.Email},
                               {"isFirstLogin", info.IsFirstLogin}}));
    if (const std::string id = GameHooks::Get().loginUserId().value_or(""); !id.empty())
      body.Set("userId", id);
  }
  std::string text = body.Dump();
  // Only the size is logged, as the text can hold a name and an e-mail address.
  Log::Info("Upload body:{} bytes", text.size());
  return text;
}

}  // namespace brisvane
