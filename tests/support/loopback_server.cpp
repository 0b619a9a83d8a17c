/*
 * Answers GET, POST and PUT requests on any path from a thread of its own, with whatever the test
 * has set. Each request is recorded first and then redirected, answered in full or left half
 * answered. The test and the server's threads share the settings and the record, so both sides
 * take the mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <future>

namespace engine {

struct LoopbackServer::Running {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex);
    // Recorded before an answer is chosen, so redirected and stalled requests are remembered too.
    Request& seen = requests.emplace_back(Request{
        request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
    for (const auto& [name, file] : request.files) {
      seen.form.push_back(fmt::format("{}:{}:{}:{}", name, file.filename, file.content_type, file.content));
    }
    // A redirect goes before the set status and body; an empty one means none.
    if (!redirect.empty()) return response.set_redirect(redirect);
    response.status = status;
    if (!stalls) return response.set_content(body, "application/octet-stream");
    // Runs after Serve has returned and let go of the lock, so it holds copies of the half and of
    // the future. A body of 5 bytes sends 2.
    const auto sendHalf = [half = body.substr(0, body.size() / 2), stopped = stopped](
                              size_t, size_t, httplib::DataSink& sink) {
      sink.write(half.data(), half.size());
      // Keeps the connection open until the destructor gives the signal; returning false then
      // breaks off the answer.
      stopped.wait();
      return false;
    };
    // Announces the full length, so the client goes on waiting for the second half.
    response.set_content_provider(body.size(), "application/octet-stream", sendHalf);
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::promise<void> stop;
  // Must stay below stop, from which it is initialised. It is shared so that several stalled
  // answers can wait on it.
  std::shared_future<void> stopped = stop.get_future();

  std::mutex mutex;
  std::vector<Request> requests;
  std::string body = "{}";
  std::string redirect;
  int status = 200;
  bool stalls = false;
};

LoopbackServer::LoopbackServer() : running(std::make_unique<Running>()) {
  const auto serve = [this](const auto& request, auto& response) { running->Serve(request, response); };
  running->server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
  // The system picks a free port, so servers running side by side do not collide. Binding here,
  // before the thread starts, means the port is known when the constructor returns.
  running->port = running->server.bind_to_any_port("127.0.0.1");
  if (running->port < 0) throw std::runtime_error("Cannot listen on the loopback");
  running->thread = std::thread([this] { running->server.listen_after_bind(); });
  // Stopping a server that has not begun to listen would do nothing.
  while (!running->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Must come before the stop and the join: a stalled answer waits for this signal, and the thread
  // could not finish without it. The join in turn has to precede the end of Running, which the
  // thread uses.
  running->stop.set_value();
  running->server.stop();
  running->thread.join();
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}/", running->port); }

void LoopbackServer::Answer(std::string body, int status) {
  const std::lock_guard lock(running->mutex);
  running->body = std::move(body);
  running->status = status;
}

void LoopbackServer::RedirectTo(std::string url) {
  const std::lock_guard lock(running->mutex);
  running->redirect = std::move(url);
}

void LoopbackServer::Stall() {
  const std::lock_guard lock(running->mutex);
  running->stalls = true;
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
  const std::lock_guard lock(running->mutex);
  // Hands over the list and empties it under one lock, so no request is lost or seen twice.
  return std::exchange(running->requests, {});
}

}  // namespace engine
