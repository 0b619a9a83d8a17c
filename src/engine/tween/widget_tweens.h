// Tweens of what one image, text or line shows.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

[[nodiscard]] Tween ColorTo(Handle<Graphic> graphic, Color color, float seconds);
// The alpha of the graphic's own colour; FadeTo fades a node with everything below it.
[[nodiscard]] Tween FadeColorTo(Handle<Graphic> graphic, float alpha, float seconds);
[[nodiscard]] Tween FillTo(Handle<Image> image, float amount, float seconds);

// Types the text from nothing at a steady pace. Colour tags stay whole and take no time.
[[nodiscard]] Tween TypeText(Handle<Text> label, std::string text, float seconds);

}  // namespace engine
