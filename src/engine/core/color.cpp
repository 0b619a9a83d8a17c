/*
 * Parses hexadecimal colors channel by channel and blends two colors linearly.
 */
#include "engine/core/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() == 3 ? 1 : 2;
  // The highest level of a channel, so that "f" and "ff" both give 1: "#f80" reads as 1, 8/15 and
  // 0.
  const float full = digits == 1 ? 0xf : 0xff;
  // Alpha stays 1 when the text has no fourth channel.
  float channels[] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / digits; ++i) {
    const char* first = text.data() + i * digits;
    unsigned level = 0;
    // Stopping early means a character that is no hex digit, as in "1g".
    if (std::from_chars(first, first + digits, level, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(level) / full;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::Mix(Color from, Color to, float fraction) {
  return {std::lerp(from.r, to.r, fraction), std::lerp(from.g, to.g, fraction),
          std::lerp(from.b, to.b, fraction), std::lerp(from.a, to.a, fraction)};
}

}  // namespace engine
