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
  ForceRequest = force;
  SendRequest(ContentRequest(vid));
}

void ApiLevelInfo::ReSaveCache() {
  SimpleCache::Instance().SaveCache(BaseAPI::GetCacheFileName(ContentRequest(0)), "", kCacheSeconds);
}

void ApiGetRobotoInfo::Request(const std::optional<LoginUserInfo>& loginUserInfo,
                               const std::string& testUserId) const {
  SendRequest(HttpClientBuilder()
                  .Path("level/randUser")
                  .Param("userId", loginUserInfo ? loginUserInfo->Id : testUserId)
                  .ContentType("application/json"));
}

}  // namespace brisvane::Wheel
