#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

namespace engine {

// A typeface from the content's Fonts/. Measures are fractions of the font size.
class Font {
 public:
  struct Glyph {
    const Picture* page = nullptr;  // Null when there is nothing to draw.
    Rect uv;
    Rect box;  // From the pen's place on the baseline.
  };

  // Throws when the file is missing.
  static Font& Get(std::string_view name);
  // The family's bold face "Fonts/{name}_bold.ttf", or where there is none this face thickened.
  Font& Bold();
  // Drops the glyph pages when many have piled up. Not while a draw list is in use.
  static void TrimGlyphs();
  ~Font();

  float CapHeight() const;
  // From the start of `letter` to the start of `next` (0 at the end), kerning included.
  float Advance(char32_t letter, char32_t next);
  // Rendered sharply enough for text of `pixelSize`, and thickened by `outline`.
  const Glyph& GlyphOf(char32_t letter, float pixelSize, float outline);

 private:
  Font(const std::string& name, const std::string& file, float emboldening);

  struct State;
  std::unique_ptr<State> state;
};

}  // namespace engine
