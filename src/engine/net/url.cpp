/*
 * Takes addresses apart and escapes text with libcurl, copying each string that libcurl allocates
 * and freeing the original.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

namespace engine {
namespace {

// Takes ownership of the text; null becomes an empty string.
std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

std::string Piece(CURLU* address, CURLUPart piece) {
  char* text = nullptr;
  // The result code can be ignored: a piece that the address lacks leaves the text null, which
  // Take turns into "".
  curl_url_get(address, piece, &text, 0);
  return Take(text);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> address(curl_url(), curl_url_cleanup);
  const unsigned leniency = CURLU_NON_SUPPORT_SCHEME | CURLU_NO_AUTHORITY | CURLU_ALLOW_SPACE;
  if (curl_url_set(address.get(), CURLUPART_URL, std::string(text).c_str(), leniency) != CURLUE_OK)
    return std::nullopt;
  Url url{Piece(address.get(), CURLUPART_HOST), Piece(address.get(), CURLUPART_QUERY)};
  // libcurl forgives a third slash and takes the start of the path for the host.
  if (text.substr(text.find(':')).starts_with(":///")) url.host.clear();
  return url;
}

std::string PercentEncode(std::string_view text) {
  // Empty text must not reach libcurl, which reads a length of 0 as a request to measure the text
  // itself, and a view need not end in a zero.
  return text.empty() ? "" : Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace engine
