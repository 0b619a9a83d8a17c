#pragma once

#include <string>

#include "engine/graphics/text_layout.h"
#include "engine/ui/graphic.h"

namespace engine {

// Text in its node's rectangle: wrapped at its width, and shrunk until it fits. A side of size 0
// sets no limit. Capitals, not the font's line box, are what is centred.
class Text : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string value);
  void SetNumber(int64_t number) { SetText(std::to_string(number)); }
  // Without colour tags.
  std::string PlainText() const;

  // Takes the font, size and colours of a style of the theme.
  void SetStyle(std::string_view name);
  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  // Off for text that players wrote, whose "<color" is no tag.
  void SetReadsTags(bool value);

  // The room that the text takes as it is shown now.
  Vec2 ShownSize() const;
  float ShownFontSize() const;
  // The middle of the line's height just after the last letter, in the node's space.
  Vec2 EndPoint() const;

 protected:
  void Configure(const Json& settings) override;
  void Arrange() override;
  void Draw(Painter& painter) const override;

 private:
  enum class Align { Center, Start, End };
  enum class Grow { None, Height, Width };
  struct Fitted {
    Vec2 room;
    float size;
    TextLayout layout;
  };

  void ApplyStyle(const Json& style);
  void ReadLetters();
  const Fitted& FitTo(Vec2 nodeSize) const;
  Vec2 SizeOf(const Fitted& fit) const;
  Vec2 LineStart(const Fitted& fit, const Rect& rect, size_t line) const;
  void DrawPass(Painter& painter, Vec2 offset, float thickening, std::optional<Color> flatColor) const;

  std::string text;
  std::vector<StyledLetter> letters;
  Font* font = nullptr;
  float fontSize = 0;
  float lineSpacing = 1.25f;
  float tracking = 0;
  float outline = 0;
  Color outlineColor = kBlack;
  Vec2 shadow{0, 0};
  Color shadowColor = kBlack;
  Align align = Align::Center;
  Align verticalAlign = Align::Center;
  Grow grow = Grow::None;
  bool wraps = true;
  bool readsTags = true;
  mutable std::optional<Fitted> fitted;
};

}  // namespace engine
