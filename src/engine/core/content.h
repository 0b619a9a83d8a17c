#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace engine {

// The baked, read-only resources beside the executable. Paths have no extension: "Levels/extra".
class Content {
 public:
  // The place on disk of a file given with its extension.
  static std::string FilePath(std::string_view file);
  static bool HasFile(std::string_view file);

  // Reads the .txt or .json file of that path. A missing or broken one is logged as an error.
  static std::string Text(std::string_view path);
  static Json Tree(std::string_view path);
  // For resources that may be absent.
  static std::optional<std::string> TryText(std::string_view path);

  // Like Tree, but parsed once and kept: for what is read again and again.
  static const Json& CachedTree(std::string_view path);

  // The sorted paths of all files with this extension (".json") in and below a folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  // Until the run ends, `path` reads as `text`, or as missing. Lets a test bring its own content.
  static void Override(std::string_view path, std::optional<std::string> text);
  static bool Has(std::string_view path);
};

}  // namespace engine
