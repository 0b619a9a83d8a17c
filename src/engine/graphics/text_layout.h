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
  bool bold = false;
};

// Reads <color=#rrggbb> or <color=name> ... </color>, and <b> ... </b>. Any other "<" is a letter.
std::vector<StyledLetter> ReadStyleTags(std::string_view text);
// The length of the tag that `text` starts with, or 0.
size_t StyleTagLength(std::string_view text);

// Letters broken into lines at spaces. Measures are fractions of the font size; bold letters are
// measured in the font's bold face.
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
