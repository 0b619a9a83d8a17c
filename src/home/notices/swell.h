#pragma once

#include "frame/prelude.h"

namespace brisvane {

// How the crown and the title of a win arrive: past their size, and back.
inline Tween Swell(NodeRef element, float delay) {
  constexpr float kPeak = 1.2f, kSwellTime = 0.3f, kSettleTime = 0.2f;
  return Sequence()
      .Interval(delay)
      .Append(ScaleTo(element, kPeak, kSwellTime))
      .Append(ScaleTo(element, 1, kSettleTime).With(Ease::OutBack));
}

}  // namespace brisvane
