#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Channels run from 0 to 1; the default is white.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rgb", "#rrggbb" or "#rrggbbaa", with or without the "#".
  static std::optional<Color> FromHex(std::string_view text);
  static Color Mix(Color from, Color to, float fraction);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace engine
