#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A revealed letter on its way to its cell. It removes itself.
class HintAnim final : public Component {
 public:
  // In world units. The callback runs on arrival.
  void StartWith(Vec2 fromPosition, Vec2 toPosition, Action callback);
};

}  // namespace brisvane
