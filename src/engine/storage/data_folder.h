#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The folder that holds everything the game saves. One running game has it to itself.
class DataFolder {
 public:
  // "brisvane/data" under the user's XDG data folder.
  static std::string DefaultPath();

  // Makes the folder if need be and holds it until the run ends. Gives one line for the player
  // when it cannot be written or another copy of the game has it.
  [[nodiscard]] static std::optional<std::string> Open(const std::string& path);

  // Absolute paths. Asking before Open is a defect, and throws.
  static const std::string& Path();
  static std::string PathOf(std::string_view file);
};

}  // namespace engine
