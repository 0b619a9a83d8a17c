#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A star swells and shrinks away, each in `seconds`, turning all the while. Not yet played.
Tween Twinkle(NodeRef star, float seconds);

// Draws the eye to a play button: "PlayButton" wobbles, "FlashStar" twinkles and "FlashShadow"
// sweeps across. Only the last of the three must exist.
class PlayButtonAnim : public Component {
  void Configure(const Json& settings) override;
  void Started() override;
  void Play();
  Tween Sweep() const;

  Handle<Image> flashShadowImage;
  float intervalTime = 3;
  float startFlashShadowX = 0;
};

}  // namespace brisvane
