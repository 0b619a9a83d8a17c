#include "host/desktop/analytics_file.h"

#include <filesystem>

namespace brisvane {

namespace fs = std::filesystem;

void AnalyticsFile::Add(const Json& event) {
  const std::string line = event.Dump() + "\n";
  if (line.size() > kMaxBytes) return;
  if (!file.is_open()) Open();
  if (size + line.size() > kMaxBytes) {
    file.close();
    std::error_code failure;
    fs::rename(path, path + ".1", failure);
    if (failure) return;
    Open();
  }
  file << line << std::flush;
  size += line.size();
}

void AnalyticsFile::Open() {
  std::error_code failure;
  fs::create_directories(fs::path(path).parent_path(), failure);
  file.open(path, std::ios::app);
  size = fs::file_size(path, failure);
  if (failure) size = 0;
}

}  // namespace brisvane
