#include "engine/graphics/text_layout.h"

#include <numeric>

#include "engine/core/utf8.h"
#include "engine/graphics/theme.h"

namespace engine {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

}  // namespace

std::vector<StyledLetter> ReadColorTags(std::string_view text) {
  std::vector<StyledLetter> letters;
  std::vector<Color> colors;
  while (!text.empty()) {
    const size_t tagEnd = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
    size_t used = std::min(text.find('<', 1), text.size());
    if (tagEnd != std::string_view::npos) {
      colors.push_back(Theme::GetColor(text.substr(kOpenTag.size(), tagEnd - kOpenTag.size())));
      used = tagEnd + 1;
    } else if (text.starts_with(kCloseTag)) {
      if (!colors.empty()) colors.pop_back();
      used = kCloseTag.size();
    } else {
      const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
      for (const char32_t letter : DecodeUtf8(text.substr(0, used))) letters.push_back({letter, color});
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
    layout.advances.push_back(letters[i].letter < ' ' ? 0 : font.Advance(letters[i].letter, next) + tracking);
  }
  for (size_t first = 0; first <= letters.size();) {
    size_t end = first, lastSpace = first;
    float width = -tracking;
    for (; end < letters.size() && letters[end].letter != '\n'; ++end) {
      if (letters[end].letter == ' ') lastSpace = end;
      width += layout.advances[end];
      if (width > maxWidth && end > first) break;
    }
    const bool overflowed = end < letters.size() && letters[end].letter != '\n';
    const bool brokeAWord = overflowed && lastSpace == first;
    if (overflowed && !brokeAWord) end = lastSpace;
    width = std::accumulate(layout.advances.begin() + first, layout.advances.begin() + end, -tracking);
    layout.lines.push_back({first, end, width});
    layout.width = std::max(layout.width, width);
    layout.brokeAWord |= brokeAWord;
    first = brokeAWord ? end : end + 1;
  }
  return layout;
}

}  // namespace engine
