#include "host/desktop/server/api_server.h"

#include <httplib.h>

#include "engine/storage/files.h"
#include "host/desktop/server/api_service.h"

namespace brisvane {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kJsonType = "application/json";
// So that one idle caller cannot hold up the game; the service itself takes one request at a time.
constexpr size_t kThreads = 3;
constexpr time_t kPatienceSeconds = 1;

struct MediaFile {
  std::string path;
  const char* type;
};

// By address. A request can only pick from these, and so never names a file.
std::map<std::string, MediaFile> ListMedia() {
  std::map<std::string, MediaFile> media;
  for (const auto& [extension, type] : {std::pair(".png", "image/png"), std::pair(".mp4", "video/mp4")}) {
    for (const std::string& path : Content::List("Host/media", extension)) {
      media[path.substr(path.find('/') + 1) + extension] = {Content::FilePath(path + extension), type};
    }
  }
  return media;
}

// The library's default would let two games share one port.
void AllowRebinding(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// For what never reached the service: an oversized or unreadable request, or an exception.
void ExplainFailure(const httplib::Request&, httplib::Response& response) {
  response.set_content(ApiService::Refusal(response.status, "Request refused").Dump(), kJsonType);
}

}  // namespace

class ApiServer::Running {
 public:
  Running(const std::string& folder, Random random)
      : address(fmt::format("http://{}:{}/", kLoopback, Bind(folder))), service(folder, address, random) {
    const auto serve = [this](const auto& request, auto& response) { Serve(request, response); };
    http.Get(".*", serve).Post(".*", serve);
    http.set_error_handler(httplib::Server::Handler(ExplainFailure));
    http.set_payload_max_length(kMaxBodyBytes).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    http.set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds);
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    thread = std::thread([this] { http.listen_after_bind(); });
  }

  ~Running() {
    // Stopping a server that has not begun to listen would do nothing.
    while (!http.is_running()) std::this_thread::yield();
    http.stop();
    thread.join();
  }

  const std::string& Address() const { return address; }

 private:
  // Prefers the last run's port: the game keeps addresses of pictures, and caches by them.
  int Bind(const std::string& folder) {
    http.set_socket_options(AllowRebinding);
    StateFile last(folder + "/port.json");
    int port = last["loopback"]["port"].AsInt();
    if (port <= 0 || port > UINT16_MAX || !http.bind_to_port(kLoopback, port))
      port = http.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("cannot listen on the loopback");
    last.Set("loopback", "port", port);
    return port;
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const size_t start = std::min(request.path.find_first_not_of('/'), request.path.size());
    const std::string path = request.path.substr(start);
    if (const auto file = media.find(path); file != media.end()) {
      return response.set_content(Files::Read(file->second.path).value(), file->second.type);
    }
    // The library does not limit a body that comes in chunks.
    if (request.body.size() > kMaxBodyBytes) {
      response.status = ApiService::kTooLarge;
      return;
    }
    ApiService::Request call{.query = {}, .body = Json::Parse(request.body).value_or(Json())};
    for (const auto& [key, value] : request.params) call.query.Set(key, value);
    const std::lock_guard lock(mutex);
    const Json answer = service.Answer(request.method + " " + path, call);
    if (answer["code"].AsInt() == ApiService::kNotFound) response.status = ApiService::kNotFound;
    response.set_content(answer.Dump(), kJsonType);
  }

  httplib::Server http;
  const std::string address;
  const std::map<std::string, MediaFile> media = ListMedia();
  std::mutex mutex;
  ApiService service;
  std::thread thread;
};

ApiServer::ApiServer(const std::string& folder, Random random)
    : running(std::make_unique<Running>(folder, random)) {}
ApiServer::~ApiServer() = default;

const std::string& ApiServer::Address() const { return running->Address(); }

}  // namespace brisvane
