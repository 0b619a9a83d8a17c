#pragma once

#include <fstream>

#include "frame/prelude.h"

namespace brisvane {

// One JSON line for each event. A full file becomes "<name>.1", in place of the one before.
class AnalyticsFile {
 public:
  static constexpr size_t kMaxBytes = 256 << 10;

  explicit AnalyticsFile(std::string path) : path(std::move(path)) {}
  // An event that cannot be written is dropped.
  void Add(const Json& event);

 private:
  void Open();

  std::string path;
  std::ofstream file;
  size_t size = 0;
};

}  // namespace brisvane
