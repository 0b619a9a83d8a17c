#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

// An empty folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make a temporary folder");
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  const std::string& Path() const { return path; }

 private:
  std::string path = std::filesystem::temp_directory_path() / "brisvane-XXXXXX";
};

}  // namespace engine
