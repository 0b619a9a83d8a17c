#pragma once

#include "frame/prelude.h"

namespace brisvane::CrossChallenge {

// The trail of a swipe, the player's or the tutorial hand's.
class LineDrawer final : public Component {
 public:
  static inline Handle<LineDrawer> instance;

  // Grey and empty.
  void Begin();
  // Draws a smooth curve through these world positions, and gives its end.
  Vec2 Draw(const std::vector<Vec2>& positions);
  // Fades out in the verdict's colour.
  void End(Color color);
  void Clear();

 private:
  using Component::Draw;
  void Created() override;

  Handle<Line> line;
  Tween fading;
};

}  // namespace brisvane::CrossChallenge
