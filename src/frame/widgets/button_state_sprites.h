#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The pictures of a cell's states. A button shades itself when pressed or locked, so a template
// may give one path for all four, or [normal, highlighted, pressed, disabled].
struct ButtonStateSprites {
  static ButtonStateSprites Read(const Json& json) {
    const PictureRef normal = Picture::Load(json.At(0).AsString(json.AsString()));
    const auto state = [&](size_t index) {
      return index < json.Size() ? Picture::Load(json.At(index).AsString()) : normal;
    };
    return {normal, state(1), state(2), state(3)};
  }

  PictureRef NormalSprite;
  PictureRef HighlightedSprite;
  PictureRef PressedSprite;
  PictureRef DisabledSprite;
};

}  // namespace brisvane
