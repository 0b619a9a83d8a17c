#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace engine {

// Lines go to standard error. An error means a defect, and fails any test that does not expect it;
// what the outside world can cause in normal play (no network, say) is a warning.
class Log {
 public:
  enum class Level { Info, Warning, Error };

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(Level level, const std::string& line);

  // Lines below this level are remembered but not printed.
  static void PrintFrom(Level level);

  // The latest error lines, or lines of any level, since the last call.
  static std::vector<std::string> TakeErrors();
  static std::vector<std::string> TakeLines();
};

}  // namespace engine
