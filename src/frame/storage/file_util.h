#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Whole files at absolute paths. A missing file gives false silently; a failure is logged too.
struct FileUtil {
  // UTF-8 with a byte-order mark.
  static bool LoadString(const std::string& path, std::string& data);
  static bool SaveString(const std::string& path, std::string_view data);

  static bool LoadBin(const std::string& path, std::string& bytes);
  static bool SaveBin(const std::string& path, std::string_view bytes);
};

}  // namespace brisvane
