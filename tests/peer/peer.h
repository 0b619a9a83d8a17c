#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The platform's own serializer, in a program of its own (tests/peer/Peer.cs tells what it answers).
class Peer {
 public:
  struct Answer {
    // -1 when the program did not end by itself.
    int status = -1;
    std::string out;
    std::string error;
  };

  // Nothing when the build found no C# compiler or runtime.
  static std::optional<Peer> Find();

  Answer Run(const std::vector<std::string>& arguments) const;

 private:
  Peer(std::string runtime, std::string program) : runtime(std::move(runtime)), program(std::move(program)) {}

  std::string runtime;
  std::string program;
};

}  // namespace engine
