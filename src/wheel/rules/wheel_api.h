#pragma once

#include "frame/net/base_api.h"
#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane::Wheel {

// Newer phrases. The answer is encoded.
class ApiWheelLevelInfo : public BaseAPI {
 public:
  explicit ApiWheelLevelInfo(Handle<const Mortal> hostObject);
  void Request(int vid, bool force);
};

struct ApiLevelInfo {
  // Empties the cached answer of ApiWheelLevelInfo.
  static void ReSaveCache();
};

// An opponent's name and picture.
class ApiGetRobotoInfo : public BaseAPI {
 public:
  explicit ApiGetRobotoInfo(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  void Request(const std::optional<LoginUserInfo>& loginUserInfo, const std::string& testUserId = {}) const;
  // The opponent that the answer names; nothing when it names none.
  static std::optional<LoginUserInfo> ReadAnswer(std::string_view answer);
};

}  // namespace brisvane::Wheel
