#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/font.h"

namespace engine {

struct StyledLetter {
  char32_t letter;
  std::optional<Color> color;
};

// Reads <color=#rrggbb> or <color=name> ... </color>. Any other "<" is a letter.
std::vector<StyledLetter> ReadColorTags(std::string_view text);

// Letters broken into lines at spaces. Measures are fractions of the font size.
struct TextLayout {
  struct Line {
    size_t first = 0;
    size_t end = 0;
    float width = 0;
  };

  // `tracking` is extra room after each letter.
  static TextLayout Of(const std::vector<StyledLetter>& letters, Font& font, float tracking, float maxWidth);

  std::vector<float> advances;
  std::vector<Line> lines;
  float width = 0;
  bool brokeAWord = false;
};

}  // namespace engine
