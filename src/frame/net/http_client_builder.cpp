/*
 * Gathers the parts of a request through chained setters, then turns them into an address with
 * Build or a full HttpRequest with ToRequest. Neither changes the builder, so BaseAPI can take a
 * cache key from it, add a header and then send it. Parameter values are stored as plain text and
 * encoded only when the address is written.
 */
#include "frame/net/http_client_builder.h"

#include "engine/net/url.h"
#include "frame/helpers/string_util.h"

namespace brisvane {

HttpClientBuilder& HttpClientBuilder::Path(std::string path) {
  // Calls add up: "a" and then "b" give "/a/b" after the base.
  paths.push_back(std::move(path));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Param(std::string key, const Json& value) {
  return AddOnce(parameters, std::move(key), value);
}
HttpClientBuilder& HttpClientBuilder::Header(std::string field, const Json& value) {
  return AddOnce(headers, std::move(field), value);
}

HttpClientBuilder& HttpClientBuilder::AddOnce(Pairs& pairs, std::string key, const Json& value) {
  // The comparison is exact, so names that differ in case count as different.
  if (std::ranges::count(pairs, key, &Pairs::value_type::first) > 0) {
    throw std::invalid_argument("The request already has " + key);
  }
  pairs.emplace_back(std::move(key), value.AsString());
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Method(HttpMethod method) {
  httpMethod = method;
  return *this;
}

HttpClientBuilder& HttpClientBuilder::ContentType(std::string type) {
  contentType = std::move(type);
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Body(std::string text) {
  body = std::move(text);
  return *this;
}

HttpClientBuilder& HttpClientBuilder::MultiPartBody(FormSection section) {
  multiPartBodyData.push_back(std::move(section));
  return *this;
}

HttpClientBuilder& HttpClientBuilder::Bytes(std::string bytes) {
  uploadBytes = std::move(bytes);
  return *this;
}

std::string HttpClientBuilder::Build(bool isIgnoreVid) const {
  std::string url = baseUrl;
  for (const std::string& path : paths) url += "/" + path;
  if (!parameters.empty()) url += "?";
  // The separator is empty until the first pair is written, so a skipped "vid" leaves no stray
  // "&": vid=7 and x=1 give "?x=1" when it is ignored, else "?vid=7&x=1". Keys are not encoded and
  // must already suit an address.
  const char* separator = "";
  for (const auto& [key, value] : parameters) {
    if (isIgnoreVid && key == "vid") continue;
    url += std::exchange(separator, "&") + key + "=" + PercentEncode(value);
  }
  return url;
}

HttpRequest HttpClientBuilder::ToRequest() const {
  HttpRequest request{.url = Build(), .method = httpMethod, .headers = headers};
  if (!contentType.empty()) request.headers.emplace_back("Content-Type", contentType);
  // Methods other than PUT and POST send no content, whatever was set.
  if (httpMethod == HttpMethod::Put) request.body = uploadBytes;
  if (httpMethod == HttpMethod::Post) request.body = body;
  if (httpMethod == HttpMethod::Post && body.empty()) request.form = multiPartBodyData;
  return request;
}

std::string ContentTypeUtil::GetFileContentType(std::string_view path) {
  static const std::map<std::string, std::string> MimeTypes = {
      {"jpe", "image/jpeg"}, {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"}, {"png", "image/png"}};
  // Takes what follows the last dot: "photo.PNG" is looked up as "png", while "photo." gives an
  // empty ending and no type.
  const size_t dot = path.rfind('.');
  if (dot == path.npos) return {};
  const auto found = MimeTypes.find(StringUtil::ToLower(path.substr(dot + 1)));
  return found != MimeTypes.end() ? found->second : "";
}

}  // namespace brisvane
