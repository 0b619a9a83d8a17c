#pragma once

#include "engine/net/http.h"
#include "frame/prelude.h"
#include "frame/reg.h"

namespace brisvane {

// Describes one request. Values are texts or numbers; a header or parameter added twice throws.
class HttpClientBuilder {
 public:
  explicit HttpClientBuilder(std::string baseUrl = Reg::Domain) : baseUrl(std::move(baseUrl)) {}

  HttpClientBuilder& Path(std::string path);
  HttpClientBuilder& Param(std::string key, const Json& value);
  HttpClientBuilder& Header(std::string field, const Json& value);
  HttpClientBuilder& Method(HttpMethod method);
  HttpClientBuilder& ContentType(std::string type);
  // A POST sends the body, or without one the form sections; a PUT sends the bytes.
  HttpClientBuilder& Body(std::string text);
  HttpClientBuilder& MultiPartBody(FormSection section);
  HttpClientBuilder& Bytes(std::string bytes);

  // The address. Every path follows a "/", even after a base that ends with one.
  std::string Build(bool isIgnoreVid = false) const;
  HttpRequest ToRequest() const;

 private:
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  HttpClientBuilder& AddOnce(Pairs& pairs, std::string key, const Json& value);

  std::string baseUrl;
  std::vector<std::string> paths;
  Pairs parameters;
  Pairs headers;
  std::string body;
  std::vector<FormSection> multiPartBodyData;
  std::string uploadBytes;
  HttpMethod httpMethod = HttpMethod::Get;
  std::string contentType;
};

struct ContentTypeUtil {
  // Empty for a file that is not a known kind of picture.
  static std::string GetFileContentType(std::string_view path);
};

}  // namespace brisvane
