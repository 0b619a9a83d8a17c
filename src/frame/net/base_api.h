#pragma once

#include "frame/net/http_client.h"
#include "frame/prelude.h"

namespace brisvane {

// Base of the API's calls: adds the host's header, checks the code / msg / data envelope and caches.
// A request takes a copy of the settings as they stand when it is sent, so a call can be a local:
//
//   ApiRandomUser api(this);
//   api.OnSuccess = [this](const std::string& answer) { ... };
//   api.Request(20);
//
// No callback runs once `hostObject`, a node or component, is gone.
class BaseAPI {
 public:
  // The whole answer as it came: for an encoded call, still to be decoded with `eud`.
  std::function<void(const std::string& data)> OnSuccess;
  // The code is the server's, or 0 when it gave none.
  std::function<void(const std::string& msg, int code)> OnError;
  // Follows OnError when the server refuses an encoded call.
  std::function<void(const HttpClient& client, int code)> OnOtherParm;
  // Runs inside SendRequest, in place of any request.
  std::function<void(const std::string& data)> OnCacheRestore;
  Action OnPost;

  bool IsSaveCache = false;
  // Seconds that a cached answer stays fresh; 0 or less means 30 days.
  int Expired = 0;
  bool ForceRequest = false;
  bool isEncode = false;

  void SendRequest(HttpClientBuilder builder) const;
  static std::string GetCacheFileName(const HttpClientBuilder& builder);
  static bool ClearCache(const HttpClientBuilder& builder);

 protected:
  explicit BaseAPI(Handle<const Mortal> hostObject) : hostObject(hostObject) {}
  // What a call does with a server's answer.
  void HandleAnswer(const HttpClient& client, const std::string& cacheKey) const;

 private:
  bool RestoreFromCache(const std::string& cacheKey) const;
  bool IsWhole(const std::string& data) const;
  void Fail(const std::string& msg, int code) const;

  Handle<const Mortal> hostObject;
};

}  // namespace brisvane
