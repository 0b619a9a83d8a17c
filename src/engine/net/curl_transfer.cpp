/*
 * Runs one HTTP request on a shared libcurl multi handle without blocking. Start sets up an easy
 * handle and adds it; Advance, called repeatedly, moves all transfers of the multi handle on,
 * while Receive gathers the body. A finished transfer goes to Complete, and failures and aborts go
 * through Fail; both finish in End, which marks the transfer as ended and frees the easy handle.
 * The multi handle is not owned and must outlive the transfer.
 */
#include "engine/net/curl_transfer.h"

#include "engine/net/url.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// Compares in lower case, as host names ignore case. The letters are unsigned because std::tolower
// is undefined for negative values.
bool IsLoopback(const std::string& address) {
  const auto url = Url::Parse(address);
  if (!url) return false;
  std::string host = url->host;
  std::ranges::transform(host, host.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// libcurl sends header lines as they are given, so a line break inside one would begin another
// header.
bool BreaksLine(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, HttpRequest request) : multi(multi), request(std::move(request)) {}
CurlTransfer::~CurlTransfer() { End(); }

void CurlTransfer::Start() {
  // A second Start does nothing, nor does one after Abort.
  if (easy || ended) return;
  if (std::ranges::any_of(request.headers, BreaksLine)) return Fail("A header holds a line break");
  easy.reset(curl_easy_init());
  SetConnection();
  // Comes before SetHeaders, which checks whether there is a form.
  SetBody();
  SetHeaders();
  if (const CURLMcode result = curl_multi_add_handle(multi, easy.get())) Fail(curl_multi_strerror(result));
}

void CurlTransfer::SetConnection() {
  CURL* curl = easy.get();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
  // A request that starts on https may not be redirected to plain http.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                   request.url.starts_with("https:") ? "https" : kProtocols);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Keeps libcurl from using signals for its time-outs, which doesn't suit a program with threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Otherwise giving up on a slow name look-up would freeze the frame until it ends.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  if (IsLoopback(request.url)) {
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // An idle connection would keep a server in this process from stopping.
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  }
  // Advance finds the transfer again through this pointer, and Receive through the next, so the
  // object must stay at its address until End.
  curl_easy_setopt(curl, CURLOPT_PRIVATE, this);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive);
}

void CurlTransfer::SetBody() {
  CURL* curl = easy.get();
  if (request.method == HttpMethod::Get) return;
  // Changes just the method's name; the options below would otherwise send a POST.
  if (request.method == HttpMethod::Put) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
  if (request.form.empty()) {
    // With the size given, the body may hold zero bytes. libcurl doesn't copy it, so request.body
    // must stay unchanged while the transfer runs.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    return;
  }
  // Kept in a member because the easy handle uses it until the transfer ends.
  form.reset(curl_mime_init(curl));
  for (const FormSection& section : request.form) {
    curl_mimepart* part = curl_mime_addpart(form.get());
    curl_mime_name(part, section.name.c_str());
    curl_mime_data(part, section.data.data(), section.data.size());
    if (!section.fileName.empty()) curl_mime_filename(part, section.fileName.c_str());
    if (!section.contentType.empty()) curl_mime_type(part, section.contentType.c_str());
  }
  curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
}

void CurlTransfer::SetHeaders() {
  const auto add = [this](const std::string& line) {
    // The old list is released first, as appending returns the head of the same list and reset
    // would otherwise free it.
    headers.reset(curl_slist_append(headers.release(), line.c_str()));
  };
  bool hasType = false;
  for (const auto& [name, value] : request.headers) {
    // libcurl takes "Name:" as an order to leave the header out.
    add(value.empty() ? name + ";" : name + ": " + value);
    hasType |= curl_strequal(name.c_str(), "Content-Type") != 0;
  }
  // Without this libcurl would label the body as a URL-encoded form. A multipart form gets its
  // type, with the boundary, from libcurl.
  if (request.method != HttpMethod::Get && !form && !hasType) add("Content-Type: application/octet-stream");
  // Removes the "Expect: 100-continue" that libcurl may add to larger bodies, and with it the wait
  // for the server's consent.
  add("Expect:");
  curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
}

size_t CurlTransfer::Receive(char* bytes, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  std::string& body = transfer.response.body;
  // Checked before appending, so the body never exceeds the limit: with 90 bytes held and a limit
  // of 100, 10 more fit but 11 end the transfer. Complete turns the resulting write error into a
  // message.
  if (body.size() + size * count > transfer.request.maxAnswerBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, size * count);
  return size * count;
}

void CurlTransfer::Advance(CURLM* multi) {
  int left = 0;
  curl_multi_perform(multi, &left);
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The result is passed by value, because Complete removes the handle and the message is
    // invalid after that.
    static_cast<CurlTransfer*>(transfer)->Complete(message->data.result);
  }
}

void CurlTransfer::Complete(CURLcode result) {
  if (result == CURLE_WRITE_ERROR) return Fail("The answer is too large");
  if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // Unlike Fail, this keeps the status and body, so a 404 still carries the server's answer beside
  // its error.
  if (status >= kFirstErrorStatus) response.error = fmt::format("HTTP error {}", status);
  End();
}

void CurlTransfer::Fail(std::string reason) {
  // The first outcome stands: aborting a finished transfer leaves its response alone. Otherwise
  // any partial body is dropped.
  if (ended) return;
  response = {.error = std::move(reason)};
  End();
}

// Can run more than once, as the destructor calls it too. The easy handle must leave the multi
// handle before it is freed.
void CurlTransfer::End() {
  ended = true;
  if (easy) curl_multi_remove_handle(multi, easy.get());
  easy.reset();
}

// An ended transfer gives 1 even if it failed. An unknown length gives 0; 50 bytes of 200 give
// 0.25.
float CurlTransfer::Progress() const {
  if (ended) return 1;
  curl_off_t length = 0;
  if (easy) curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length > 0 ? static_cast<float>(response.body.size()) / static_cast<float>(length) : 0;
}

void CurlTransfer::Abort() { Fail("Request aborted"); }

}  // namespace engine
