/*
 * Text helpers that work on bytes, apart from UniquedLength, which decodes UTF-8 to compare whole
 * letters. Case changes touch only A to Z, so the bytes of other letters pass through unchanged.
 * The gold and coin formatters print plain digits without grouping.
 */
#include "frame/helpers/string_util.h"

#include <charconv>

#include "engine/core/utf8.h"

namespace brisvane {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Mapped(std::string_view text, char (*change)(char)) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), change);
  return result;
}

}  // namespace

bool StringUtil::IsEqualToIgnoreCase(std::string_view source, std::string_view target) {
  // Texts of different length are unequal, and accented letters match only in the same case.
  return std::ranges::equal(source, target, {}, Lower, Lower);
}

// Returns the distinct letters, not a length, in order of first appearance: "hello" gives "helo".
std::string StringUtil::UniquedLength(std::string_view source) {
  std::u32string unique;
  for (const char32_t letter : DecodeUtf8(source)) {
    if (unique.find(letter) == std::u32string::npos) unique += letter;
  }
  return EncodeUtf8(unique);
}

std::string StringUtil::ToUpper(std::string_view text) { return Mapped(text, Upper); }
std::string StringUtil::ToLower(std::string_view text) { return Mapped(text, Lower); }

std::string StringUtil::Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  // Blank text must leave here, since the length below is computed from a position that was found.
  if (first == text.npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

std::vector<std::string> StringUtil::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Running up to and including size() keeps empty pieces: "a,,b," gives "a", "", "b" and "", and
  // an empty text gives one empty piece.
  for (size_t first = 0; first <= text.size(); first += pieces.back().size() + 1) {
    pieces.emplace_back(text.substr(first, text.find(separator, first) - first));
  }
  return pieces;
}

std::string StringUtil::ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop would never end.
  if (from.empty()) return text;
  // The search goes on behind the inserted text, so replacing "a" with "aa" ends.
  for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

std::optional<int> StringUtil::ParseInt(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number that fits an int: "-5" is read, while "12a", " 12", "+5", an
  // empty text and an overflow give nothing.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string Formatter::FormatCoins(int64_t coins, bool isInfinite) {
  return isInfinite ? "Unlimited" : std::to_string(coins);
}

std::string FormatUtil::FormatGold(int64_t value) { return std::to_string(value); }

std::string FormatUtil::FormatGold(std::string foramt, int64_t value) {
  return StringUtil::ReplaceAll(std::move(foramt), "{0}", FormatGold(value));
}

}  // namespace brisvane
