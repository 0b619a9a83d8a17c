#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/net/http.h"

namespace engine {

// One request on libcurl, from its settings to its response.
class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, HttpRequest request);
  ~CurlTransfer() override;

  // Does nothing the second time.
  void Start();
  // The first ending counts.
  void Fail(std::string reason);
  // Lets all transfers of `multi` do what they can without waiting, and ends those that are through.
  static void Advance(CURLM* multi);

  bool IsUpload() const { return request.method != HttpMethod::Get; }
  bool HasEnded() const { return ended; }
  HttpResponse TakeResponse() { return std::move(response); }

  float Progress() const override;
  void Abort() override;

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* self);
  void SetConnection();
  void SetBody();
  void SetHeaders();
  void Complete(CURLcode result);
  void End();

  CURLM* multi;
  HttpRequest request;
  HttpResponse response;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, curl_easy_cleanup};
  bool ended = false;
};

}  // namespace engine
