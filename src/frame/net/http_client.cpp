/*
 * Sends one request and turns its response into Data or ErrorMsg, followed by OnSuccess or
 * OnError. The callback given to Http::Send holds a shared_ptr to the client, so the caller need
 * not keep one.
 */
#include "frame/net/http_client.h"

#include "engine/core/digest.h"
#include "engine/core/main_queue.h"

namespace brisvane {

std::shared_ptr<HttpClient> HttpClient::Create(Handle<const Mortal> owner, const HttpClientBuilder& builder) {
  std::shared_ptr<HttpClient> client(new HttpClient);
  client->owner = owner;
  client->request = builder.ToRequest();
  client->request.timeout = TIME_OUT;
  return client;
}

void HttpClient::Request() {
  // The flag is set even when the owner is gone. A second send must not happen, since the first
  // moves `request` away.
  if (std::exchange(isStartRequest, true) || !owner) return;
  const auto complete = std::bind_front(&HttpClient::Complete, shared_from_this());
  if (request.method == HttpMethod::Post) {
    // Runs before the check for an empty body, so OnPost does not prove that anything was sent.
    RunOnce(OnPost);
    // The host could not encode the body, and an empty upload might wipe what the server holds.
    if (request.body.empty() && request.form.empty()) {
      return MainQueue::Post(
          owner->Guard([complete] { complete(HttpResponse{.error = "Request body is empty!"}); }));
    }
  }
  Http::Send(owner.Get(), std::move(request), complete);
}

void HttpClient::Complete(const HttpResponse& response) {
  Status = response.status;
  ErrorMsg = response.error;
  if (!response.IsOk()) {
    Log::Warning("{}", ErrorMsg);
    return RunOnce(OnError);
  }
  Data = IsEncode ? EncodeBase64(response.body) : response.body;
  RunOnce(OnSuccess);
}

}  // namespace brisvane
