#pragma once

#include "frame/net/base_api.h"
#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// The server's time, in an encoded answer.
class ApiSynctime : public BaseAPI {
 public:
  explicit ApiSynctime(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {
    ForceRequest = true;
    isEncode = true;
  }
  void Request() const;
};

// Downloads the cloud save. The answer is encoded.
class ApiGetServerData : public BaseAPI {
 public:
  explicit ApiGetServerData(Handle<const Mortal> hostObject) : BaseAPI(hostObject) { isEncode = true; }
  void Request(const std::string& uniqId) const;
};

// Uploads the cloud save. Without a stored login nothing is sent and no callback runs.
class ApiPostUserData : public BaseAPI {
 public:
  explicit ApiPostUserData(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  void Request(const std::string& data) const;
};

// Opponents for a battle.
class ApiRandomUser : public BaseAPI {
 public:
  explicit ApiRandomUser(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  void Request(int count) const;
};

class ApiUserLogin : public BaseAPI {
 public:
  explicit ApiUserLogin(Handle<const Mortal> hostObject) : BaseAPI(hostObject) {}
  void Request(const LoginUserInfo& loginUserInfo) const;
  static std::string ConvertBody(const LoginUserInfo& info);
};

}  // namespace brisvane
