// Tweens that lead through many points: flights, shakes and punches.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

enum class PathShape { Straight, Spline };

// From where the node is through every point, at a speed that only the ease changes.
[[nodiscard]] Tween FollowPath(NodeRef node, std::vector<Vec2> worldPoints, float seconds,
                               PathShape shape = PathShape::Straight);
[[nodiscard]] Tween FollowLocalPath(NodeRef node, std::vector<Vec2> localPoints, float seconds,
                                    PathShape shape = PathShape::Straight);

// Random jolts, `vibrato` a second, that die down and end on the start value. The strength is in
// canvas units, degrees or scale.
[[nodiscard]] Tween ShakePosition(NodeRef node, float strength, float seconds, int vibrato = 10);
[[nodiscard]] Tween ShakeRotation(NodeRef node, float strength, float seconds, int vibrato = 10);
[[nodiscard]] Tween ShakeScale(NodeRef node, float strength, float seconds, int vibrato = 10);

// Springs out by `punch` and settles back. With elasticity 0 it never swings past the start value.
[[nodiscard]] Tween PunchScale(NodeRef node, Vec2 punch, float seconds, int vibrato = 10,
                               float elasticity = 1);

}  // namespace engine
