#pragma once

#include "frame/prelude.h"

namespace brisvane::Wheel {

// One phrase, broken into the board's rows.
struct WheelLevelInfo {
  static constexpr size_t kLineLength = 13;
  static constexpr size_t kRows = 4;

  // Nothing for a word or a phrase that is too long. Words beyond the last row are dropped.
  static std::optional<WheelLevelInfo> Parse(const Json& node);
  // The next line that the words from `usedCount` on make.
  static std::string GenOutText(const std::vector<std::string>& words, size_t& usedCount);

  // Whether there is something to guess, and the rows show all of it.
  bool FitsBoard() const;

  int Id = 0;
  std::string Text;
  std::string Guide;
  std::array<std::optional<std::string>, kRows> LineTextDic;
  int EffectiveLetterCount = 0;
};

inline bool IsLetter(char character) { return character >= 'A' && character <= 'Z'; }

}  // namespace brisvane::Wheel
