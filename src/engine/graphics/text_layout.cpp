/*
 * Turns tagged text into styled letters, then breaks those into lines. ReadStyleTags strips the
 * tags and notes on each letter the colour and weight in force; TextLayout::Of measures the
 * letters and then fills lines by index into the same list, so advances and letters share their
 * indices.
 */
#include "engine/graphics/text_layout.h"

#include <numeric>

#include "engine/core/utf8.h"
#include "engine/graphics/theme.h"

namespace engine {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEnd = "</color>";
constexpr std::string_view kBoldTag = "<b>";
constexpr std::string_view kBoldEnd = "</b>";

}  // namespace

size_t StyleTagLength(std::string_view text) {
  // A colour tag without its ">" gives 0, and so is read as letters.
  if (text.starts_with(kColorTag)) {
    const size_t end = text.find('>');
    return end == std::string_view::npos ? 0 : end + 1;
  }
  for (const std::string_view tag : {kColorEnd, kBoldTag, kBoldEnd}) {
    if (text.starts_with(tag)) return tag.size();
  }
  return 0;
}

std::vector<StyledLetter> ReadStyleTags(std::string_view text) {
  std::vector<StyledLetter> letters;
  std::vector<Color> colors;
  int bold = 0;
  while (!text.empty()) {
    size_t used = StyleTagLength(text);
    if (used == 0) {
      // The search starts at 1 so that a "<" that opens no tag is used up as a letter, and the
      // loop moves on.
      used = std::min(text.find('<', 1), text.size());
      const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
      for (const char32_t letter : DecodeUtf8(text.substr(0, used)))
        letters.push_back({letter, color, bold > 0});
    } else if (text.starts_with(kColorTag)) {
      // Colours nest, and the innermost wins. For "<color=red>", used is 11 and the name has 11 -
      // 1 - 7 = 3 letters.
      colors.push_back(Theme::GetColor(text.substr(kColorTag.size(), used - 1 - kColorTag.size())));
    } else if (text.starts_with(kColorEnd)) {
      if (!colors.empty()) colors.pop_back();
    } else {
      // Bold is a depth, so in "<b><b>x</b>y" the y is still bold. A stray end tag leaves it at 0.
      bold = std::max(bold + (text.starts_with(kBoldTag) ? 1 : -1), 0);
    }
    text.remove_prefix(used);
  }
  return letters;
}

TextLayout TextLayout::Of(const std::vector<StyledLetter>& letters, Font& font, float tracking,
                          float maxWidth) {
  TextLayout layout;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char32_t next = i + 1 < letters.size() && letters[i + 1].letter > ' ' ? letters[i + 1].letter : 0;
    Font& face = letters[i].bold ? font.Bold() : font;
    layout.advances.push_back(letters[i].letter < ' ' ? 0 : face.Advance(letters[i].letter, next) + tracking);
  }
  // The "<=" gives an empty text one line, and a text that ends in a line break an empty last
  // line.
  for (size_t first = 0; first <= letters.size();) {
    size_t end = first, lastSpace = first;
    // Cancels the tracking after the line's last letter.
    float width = -tracking;
    for (; end < letters.size() && letters[end].letter != '\n'; ++end) {
      if (letters[end].letter == ' ') lastSpace = end;
      width += layout.advances[end];
      // A line takes at least one letter, however narrow the room, or the loop would stand still.
      if (width > maxWidth && end > first) break;
    }
    const bool overflowed = end < letters.size() && letters[end].letter != '\n';
    // No space since the line's start means the word itself is cut. With room for 4 equal letters,
    // "aa bbb" breaks at the space, but "aaaaaa" after its fourth letter.
    const bool brokeAWord = overflowed && lastSpace == first;
    if (overflowed && !brokeAWord) end = lastSpace;
    width = std::accumulate(layout.advances.begin() + first, layout.advances.begin() + end, -tracking);
    layout.lines.push_back({first, end, width});
    layout.width = std::max(layout.width, width);
    layout.brokeAWord |= brokeAWord;
    // Skips the space or line break; a cut word has none to skip.
    first = brokeAWord ? end : end + 1;
  }
  return layout;
}

}  // namespace engine
