#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Saved by number.
enum class ColorState {
  None = 0,
  GRAY = 1,    // not in the answer
  BLUE = 2,    // in the right place
  YELLOW = 3,  // elsewhere in the answer
  HINT = 4,
};
constexpr const char* StoredName(ColorState) { return "ColorState"; }

struct LetterInfo;
// A tile, the answer row and the typed guess share one letter. Events carry it as this type.
using LetterRef = std::shared_ptr<LetterInfo>;

struct LetterInfo {
  static LetterRef Create(char letter, int index, ColorState state) {
    return std::make_shared<LetterInfo>(LetterInfo{letter, index, state});
  }

  char Letter = 0;
  // Among the tiles, or in the answer row.
  int Index = 0;
  ColorState state = ColorState::None;
};

}  // namespace brisvane
