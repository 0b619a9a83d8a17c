/*
 * Appends events as lines to a file that is opened on the first event and kept within kMaxBytes by
 * renaming it. The size is counted in memory and read from the disk only on opening.
 */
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
    // The file stays closed here, so the next event opens it again and retries the rename.
    if (failure) return;
    Open();
  }
  file << line << std::flush;
  size += line.size();
}

namespace {

bool EndsInALine(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // A missing or empty file has no line to finish.
  if (!in || in.tellg() <= 0) return true;
  in.seekg(-1, std::ios::end);
  return in.get() == '\n';
}

}  // namespace

void AnalyticsFile::Open() {
  std::error_code failure;
  fs::create_directories(fs::path(path).parent_path(), failure);
  // A line cut short, by a kill or a damaged disk, must not swallow the next event.
  const bool isCut = !EndsInALine(path);
  file.open(path, std::ios::app);
  if (isCut) file << '\n';
  size = fs::file_size(path, failure);
  if (failure) size = 0;
}

}  // namespace brisvane
