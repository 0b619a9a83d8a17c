#pragma once

#include "frame/net/base_api.h"
#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// Asks for a message that follows the last one recorded.
class ApiReceiveDriftBottle : public BaseAPI {
 public:
  explicit ApiReceiveDriftBottle(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  // Without a user the request fails at once.
  void Request(const std::optional<LoginUserInfo>& user) const;
};

class ApiSendDriftBottle : public BaseAPI {
 public:
  explicit ApiSendDriftBottle(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  void Request(const std::optional<LoginUserInfo>& user, const std::string& text) const;
};

}  // namespace brisvane
