#pragma once

#include "frame/prelude.h"
#include "story/rules/letter_info.h"

namespace brisvane {

// A bubble over a judged letter that says what its colour means. It removes itself.
class LetterCellTip final : public Component {
 public:
  void SetState(ColorState state);
};

}  // namespace brisvane
