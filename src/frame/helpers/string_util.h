#pragma once

#include "frame/prelude.h"

namespace brisvane {

struct StringUtil {
  static bool IsEqualToIgnoreCase(std::string_view source, std::string_view target);
  // The text without its repeated characters: "balloon" gives "balon".
  static std::string UniquedLength(std::string_view source);

  // These change the letters A to Z only.
  static std::string ToUpper(std::string_view text);
  static std::string ToLower(std::string_view text);
  static std::string Trim(std::string_view text);
  // Keeps empty pieces.
  static std::vector<std::string> Split(std::string_view text, char separator);
  static std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
  // Nothing unless the whole text is a number that fits.
  static std::optional<int> ParseInt(std::string_view text);
  static bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
  static bool Contains(std::string_view text, char letter) { return text.find(letter) != text.npos; }
};

struct Formatter {
  static std::string FormatCoins(int64_t coins, bool isInfinite);
};

struct FormatUtil {
  static std::string FormatGold(int64_t value);
  static std::string FormatGold(std::string foramt, int64_t value);
};

}  // namespace brisvane
