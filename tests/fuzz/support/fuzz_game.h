// The least of the game that a reader needs, made once for each fuzzing process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fuzz {

// What the stand-in host hands the game: the remote, A/B and live-event configurations.
struct HostAnswers {
  std::string config;
  std::string testConfig;
  std::string activityConfig;
};

// A silent log, a virtual clock, a data folder of its own and a host that answers from Host().
// Only the first call does anything.
void Prepare();

// Drops the game's state and the files it saved, and begins again on the same data folder.
void Restart();

HostAnswers& Host();

// Content that the reader needs, as the game ships it, in this and every later run: "wheel_levels".
// Only the first call does anything.
void Ship(std::initializer_list<std::string_view> paths);

// Writes a file into the data folder, as a damaged disk or another version might have left it.
void PlaceFile(std::string_view name, std::string_view bytes);

inline std::string Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
