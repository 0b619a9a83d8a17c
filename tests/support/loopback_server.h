#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A real HTTP server on this machine that gives a set answer and remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    // The path and query as they were sent.
    std::string target;
    std::string body;
    std::map<std::string, std::string> headers;
    // "name:file name:type:data" for each section of a multipart body.
    std::vector<std::string> form;
  };

  LoopbackServer();
  ~LoopbackServer();

  // Ends with "/".
  std::string Url() const;
  // An address at which nobody listens.
  static std::string RefusingUrl() { return "http://127.0.0.1:1/"; }

  void Answer(std::string body, int status = 200);
  void RedirectTo(std::string url);
  // Sends the first half of each answer and then falls silent.
  void Stall();

  std::vector<Request> TakeRequests();

 private:
  struct Running;
  std::unique_ptr<Running> running;
};

}  // namespace engine
