#pragma once

#include "frame/net/http_client_builder.h"
#include "frame/prelude.h"

namespace brisvane {

// One request. It keeps itself while in flight, and dies silently with its owner.
class HttpClient : public std::enable_shared_from_this<HttpClient> {
 public:
  static constexpr int TIME_OUT = 15;

  static std::shared_ptr<HttpClient> Create(Handle<const Mortal> owner, const HttpClientBuilder& builder);
  // Does nothing the second time.
  void Request();

  Action OnPost;
  Action OnSuccess;
  Action OnError;
  // Keep the answer as the Base64 of its bytes.
  bool IsEncode = false;

  std::string Data;
  int Status = 0;
  std::string ErrorMsg;

 private:
  HttpClient() = default;
  void Complete(const HttpResponse& response);

  Handle<const Mortal> owner;
  HttpRequest request;
  bool isStartRequest = false;
};

}  // namespace brisvane
