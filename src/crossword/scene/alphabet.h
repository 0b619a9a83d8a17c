#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The letter picture of a cell or a box.
class Alphabet final : public Component {
 public:
  // Without a letter the picture is hidden.
  void SetLetter(std::optional<char> value);
  void LetterScaleAnim();
};

}  // namespace brisvane::CrossChallenge
