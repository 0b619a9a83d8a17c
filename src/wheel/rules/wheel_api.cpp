/*
 * Builds the requests for newer phrases and for an opponent, and reads the opponent's answer. The
 * phrase request is cached for ten minutes, and the same builder serves to send it and to find its
 * cache entry.
 */
#include "wheel/rules/wheel_api.h"

#include "frame/net/simple_cache.h"

namespace brisvane::Wheel {

namespace {

constexpr int kCacheSeconds = 600;

// The version is no part of the cache's key.
HttpClientBuilder ContentRequest(int vid) {
  return HttpClientBuilder().Path("content/wheelLevelContent").Param("vid", vid);
}

}  // namespace

ApiWheelLevelInfo::ApiWheelLevelInfo(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {
  IsSaveCache = true;
  Expired = kCacheSeconds;
  isEncode = true;
}

void ApiWheelLevelInfo::Request(int vid, bool force) {
  // Set before sending, so that it applies to this request.
  ForceRequest = force;
  SendRequest(ContentRequest(vid));
}

void ApiLevelInfo::ReSaveCache() {
  // Any version would do here, as it does not change the file name.
  SimpleCache::Instance().SaveCache(BaseAPI::GetCacheFileName(ContentRequest(0)), "", kCacheSeconds);
}

void ApiGetRobotoInfo::Request(const std::optional<LoginUserInfo>& loginUserInfo,
                               const std::string& testUserId) const {
  // The id of a logged-in user takes precedence over the test id.
  SendRequest(HttpClientBuilder()
                  .Path("level/randUser")
                  .Param("userId", loginUserInfo ? loginUserInfo->Id : testUserId)
                  .ContentType("application/json"));
}

std::optional<LoginUserInfo> ApiGetRobotoInfo::ReadAnswer(std::string_view answer) {
  // An answer that cannot be parsed becomes an empty value and so ends as no opponent.
  const Json data = Json::Parse(answer).value_or(Json())["data"];
  if (!data.Has("userId")) return std::nullopt;
  return LoginUserInfo{.Id = data["userId"].AsString(),
                       .Name = data["name"].AsString(),
                       .Picture = data["profileUrl"].AsString()};
}

}  // namespace brisvane::Wheel
