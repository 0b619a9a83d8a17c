/*
 * Drives the colour, fill or text of a widget through Drive. Colours and fills read their start
 * value when the tween begins, while typing works out beforehand where the text may be cut.
 */
#include "engine/tween/widget_tweens.h"

#include "engine/graphics/text_layout.h"

namespace engine {
namespace {

bool ContinuesALetter(char byte) { return (byte & 0xC0) == 0x80; }

// Where the text may be cut: element n shows n letters, and the last shows all of it.
std::vector<size_t> CutsOf(std::string_view text) {
  std::vector<size_t> cuts{0};
  for (size_t at = 0; at < text.size();) {
    if (const size_t tag = StyleTagLength(text.substr(at)); tag > 0) {
      at += tag;
      continue;
    }
    // Takes the first byte and the UTF-8 bytes that continue it, so a cut never splits a
    // character: "aé" gives 0, 1, 3.
    for (++at; at < text.size() && ContinuesALetter(text[at]);) ++at;
    cuts.push_back(at);
  }
  // Tags after the last letter come with it. Text without letters has this one cut, and shows
  // whole from the start.
  cuts.back() = text.size();
  return cuts;
}

}  // namespace

Tween ColorTo(Handle<Graphic> graphic, Color color, float seconds) {
  return Drive(graphic, seconds, [graphic, color](Node&) -> Progress {
    return [graphic, color, start = graphic->GetColor()](float t) {
      graphic->SetColor(t == 1 ? color : Color::Mix(start, color, t));
    };
  });
}

Tween FadeColorTo(Handle<Graphic> graphic, float alpha, float seconds) {
  return Drive(graphic, seconds, [graphic, alpha](Node&) -> Progress {
    return [graphic, alpha, start = graphic->GetColor().a](float t) {
      graphic->SetAlpha(std::lerp(start, alpha, t));
    };
  });
}

Tween FillTo(Handle<Image> image, float amount, float seconds) {
  return Drive(image, seconds, [image, amount](Node&) -> Progress {
    return [image, amount, start = image->FillAmount()](float t) {
      image->SetFillAmount(std::lerp(start, amount, t));
    };
  });
}

Tween TypeText(Handle<Text> label, std::string text, float seconds) {
  const Progress type = [label, text, cuts = CutsOf(text)](float t) {
    const auto letters = static_cast<float>(cuts.size() - 1);
    // The clamp keeps the index within `cuts` when an ease overshoots. Of 5 letters, t = 0.5 shows
    // 3.
    label->SetText(text.substr(0, cuts[static_cast<size_t>(std::round(std::clamp(t, 0.f, 1.f) * letters))]));
  };
  return Drive(label, seconds, [type](Node&) { return type; }).With(Ease::Linear);
}

}  // namespace engine
