#pragma once

namespace engine {

// Whether the device counts as online. It does until told otherwise: a desktop reaches the server on
// its own loopback even without a connection.
class Network {
 public:
  static bool IsReachable();
  // While off, every request fails, those in flight too.
  static void SetReachable(bool reachable);
};

}  // namespace engine
