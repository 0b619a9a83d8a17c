#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The pieces of an absolute address of any scheme.
struct Url {
  // As written, in its letter case; empty for an address like "file:///notes".
  std::string host;
  // Still escaped, and without the "?" that begins it.
  std::string query;

  static std::optional<Url> Parse(std::string_view text);
};

// Escapes all but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

}  // namespace engine
