#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Stands in for the game's API server, on the loopback and on a thread of its own.
class ApiServer {
 public:
  static constexpr size_t kMaxBodyBytes = 16 << 10;

  // Keeps its files in `folder`. Throws when it cannot listen.
  ApiServer(const std::string& folder, Random random);
  ~ApiServer();

  // Ends with "/".
  const std::string& Address() const;

 private:
  class Running;
  std::unique_ptr<Running> running;
};

}  // namespace brisvane
