/*
 * Writes the word into the bubble and fits its width.
 */
#include "story/preview/word_preview_item.h"

#include "frame/helpers/string_util.h"

namespace brisvane::CrossChallenge {

REGISTER_COMPONENT(WordPreviewItem);

namespace {
constexpr float kWidthPerLetter = 80;
constexpr float kMargins = 100;
}  // namespace

void WordPreviewItem::SetLetters(std::string letters, std::string_view unknowChar, bool isHideChar) {
  if (isHideChar && !unknowChar.empty()) letters = StringUtil::ReplaceAll(letters, unknowChar, "?");
  // Measured after the replacement, so a longer placeholder counts as one "?". Three letters give
  // 80 * 3 + 100 = 340.
  GetNode().SetWidth(kWidthPerLetter * letters.size() + kMargins);
  Find<Text>("Label")->SetText(std::move(letters));
}

}  // namespace brisvane::CrossChallenge
