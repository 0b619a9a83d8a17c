// For the two main files only: the argument library is slow to compile.
#pragma once

#include <CLI/CLI.hpp>

#include "app/launch_options.h"

namespace brisvane {

// The result is a whole-pixel width and height, each from 1 to 8192.
inline Vec2 ParseSize(const std::string& text) {
  constexpr int kLongestSide = 8192;
  int width = 0, height = 0;
  char rest = 0;
  // The trailing %c catches leftovers: "540x960" gives 2 conversions and passes, "540x960p" gives
  // 3 and is refused. Five digits at most keep each number within an int.
  const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) == 2;
  if (!read || std::min(width, height) < 1 || std::max(width, height) > kLongestSide) {
    // The parser reports this like its own errors, so it must be thrown while arguments are
    // parsed.
    throw CLI::ValidationError("--size", "expected a size like 540x960");
  }
  return Vec2(width, height);
}

// The options are bound by reference, so `options` must outlive the parsing.
inline void AddLaunchOptions(CLI::App& arguments, LaunchOptions& options) {
  arguments.add_option("--data-dir", options.dataDir, "Folder of the saved game");
  arguments.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { options.size = ParseSize(text); },
      "Window size, such as 540x960");
  arguments
      .add_option("--host-config", options.hostConfig, "JSON file laid over the simulated host's settings")
      ->check(CLI::ExistingFile);
  arguments.add_option("--api", options.api, "Address of an API server to use in place of the built-in one");
}

}  // namespace brisvane
