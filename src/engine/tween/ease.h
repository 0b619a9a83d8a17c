#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// How far the value has gone when this fraction of the time has passed: exactly 0 and 1 at the ends.
float Eased(Ease ease, float fraction);
// Back's overshoot is how far it runs past the end (1.70158 by default), Elastic's the height of its swings
// (1 by default, and never less). The other eases have none.
float Eased(Ease ease, float fraction, float overshoot);

// Content spells an ease as the enumeration does: "OutBack".
std::optional<Ease> EaseNamed(std::string_view name);
// An unknown name is logged as an error.
Ease ReadEase(const Json& json, Ease fallback = Ease::OutQuad);

// A hand-shaped ease: a smooth line through (time, value) keys that never overshoots them.
class Curve {
 public:
  // The keys come in order of time. With fewer than two the curve is linear.
  explicit Curve(std::vector<Vec2> timesAndValues = {}) : keys(std::move(timesAndValues)) {}
  // [[0, 0], [0.6, 1.1], [1, 1]]
  static Curve Read(const Json& json);

  float operator()(float time) const;

 private:
  float SlopeAt(size_t key) const;

  std::vector<Vec2> keys;
};

}  // namespace engine
