#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace engine {

// Sets the device's zone for as long as it lives.
class TimeZone {
 public:
  static constexpr const char* kUtc = "UTC0";
  // One hour ahead in winter, two in summer.
  static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

  explicit TimeZone(const char* zone) {
    if (const char* current = std::getenv("TZ")) previous = current;
    setenv("TZ", zone, 1);
  }
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;
  ~TimeZone() { previous ? setenv("TZ", previous->c_str(), 1) : unsetenv("TZ"); }

 private:
  std::optional<std::string> previous;
};

}  // namespace engine
