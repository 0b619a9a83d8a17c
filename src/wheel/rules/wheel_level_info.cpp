/*
 * Turns a phrase into upper-case text and breaks it at its spaces into at most four rows of 13
 * characters. Parsing refuses what can never fit, and FitsBoard then compares the rows with the
 * whole text to detect words that were dropped.
 */
#include "wheel/rules/wheel_level_info.h"

#include "frame/helpers/string_util.h"

namespace brisvane::Wheel {

namespace {

int CountNonSpaces(std::string_view text) {
  return static_cast<int>(std::ssize(text) - std::ranges::count(text, ' '));
}

}  // namespace

std::optional<WheelLevelInfo> WheelLevelInfo::Parse(const Json& node) {
  WheelLevelInfo info;
  info.Id = node["id"].AsInt();
  info.Text = StringUtil::ToUpper(StringUtil::Trim(node["text"].AsString()));
  info.Guide = StringUtil::ToUpper(node["guide"].AsString());
  // Taken from the whole text, not from the rows, so that FitsBoard can compare the two.
  info.EffectiveLetterCount = CountNonSpaces(info.Text);

  const std::vector<std::string> words = StringUtil::Split(info.Text, ' ');
  const auto isTooLong = [](const std::string& word) { return word.size() > kLineLength; };
  if (info.Text.size() > kLineLength * kRows || std::ranges::any_of(words, isTooLong)) return std::nullopt;
  if (info.Text.empty()) Log::Error("Wheel puzzle {} has no text", info.Id);

  size_t used = 0;
  std::vector<std::string> lines;
  // Makes at least as many lines as the length demands: 20 characters need two, since 13 < 20 <=
  // 26. The limit of 52 characters keeps this within four.
  do {
    lines.push_back(GenOutText(words, used));
  } while (lines.size() * kLineLength < info.Text.size());
  // Breaking at words wastes room, so one more line may be needed.
  if (used < words.size() && lines.size() < kRows) lines.push_back(GenOutText(words, used));
  // One or two lines start in the second row, three or four in the first.
  std::ranges::copy(lines, info.LineTextDic.begin() + (lines.size() <= 2 ? 1 : 0));
  return info;
}

std::string WheelLevelInfo::GenOutText(const std::vector<std::string>& words, size_t& usedCount) {
  std::string line;
  for (std::string candidate; usedCount < words.size(); ++usedCount) {
    candidate += words[usedCount] + ' ';
    // The trailing space is not counted, so PIECE OF CAKE fits with exactly 13. A word that
    // overflows is not counted as used and opens the next line.
    if (StringUtil::Trim(candidate).size() > kLineLength) break;
    line = StringUtil::Trim(candidate);
  }
  return line;
}

bool WheelLevelInfo::FitsBoard() const {
  int shown = 0;
  for (const auto& line : LineTextDic) shown += CountNonSpaces(line.value_or(""));
  const auto fitsTile = [](char character) { return character >= ' ' && character <= '~'; };
  return shown == EffectiveLetterCount && std::ranges::any_of(Text, IsLetter) &&
         std::ranges::all_of(Text, fitsTile);
}

}  // namespace brisvane::Wheel
