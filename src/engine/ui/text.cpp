/*
 * Lays out styled letters at the largest tried size that fits the node, then draws them glyph by
 * glyph. FitTo does the fitting and caches the result for a given room; the size queries, Arrange
 * and Draw all go through it. Whatever changes the letters or their measures must therefore reset
 * the cache. Layout measures are in font sizes, and are multiplied by the fitted size to give node
 * units.
 */
#include "engine/ui/text.h"

#include <limits>

#include "engine/core/utf8.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/theme.h"
#include "engine/scene/settings.h"

namespace engine {

REGISTER_COMPONENT(Text);

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.4f;
// Room above the first line's capitals and below the last baseline, in font sizes.
constexpr float kLineMargin = 0.15f;

}  // namespace

void Text::Configure(const Json& settings) {
  // The style comes first so that the component's own settings override it, and the text last
  // because readsTags decides how it is read.
  SetStyle(settings["style"].AsString("body"));
  ApplyStyle(settings);
  align = ReadChoice<Align>(settings["align"], {"center", "left", "right"});
  // Start is the bottom here, since y grows upwards.
  verticalAlign = ReadChoice<Align>(settings["valign"], {"middle", "bottom", "top"});
  grow = ReadChoice<Grow>(settings["grow"], {"none", "height", "width"});
  wraps = settings["wrap"].AsBool(true);
  readsTags = settings["tags"].AsBool(true);
  SetText(settings["text"].AsString());
}

void Text::SetStyle(std::string_view name) {
  // ApplyStyle keeps the current value for a missing key, so these would otherwise linger from the
  // previous style.
  tracking = outline = 0;
  shadow = {0, 0};
  ApplyStyle(Theme::TextStyle(name));
}

void Text::ApplyStyle(const Json& style) {
  if (style.Has("font") || !font) font = &Font::Get(style["font"].AsString("body"));
  color = ReadColor(style["color"], color);
  lineSpacing = style["lineSpacing"].AsFloat(lineSpacing);
  tracking = style["tracking"].AsFloat(tracking);
  outline = style["outline"].AsFloat(outline);
  outlineColor = ReadColor(style["outlineColor"], outlineColor);
  shadow = ReadVec2(style["shadow"], shadow);
  shadowColor = ReadColor(style["shadowColor"], shadowColor);
  // Also drops the cached fit, which covers the font, tracking and line spacing set above.
  SetFontSize(style["size"].AsFloat(fontSize));
}

void Text::SetFontSize(float value) {
  // At least 1, because DrawPass divides by it.
  fontSize = std::max(value, 1.f);
  fitted.reset();
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  ReadLetters();
}

void Text::SetReadsTags(bool value) {
  readsTags = value;
  ReadLetters();
}

void Text::ReadLetters() {
  // The cached layout indexes into letters, so it must not outlive them.
  fitted.reset();
  letters.clear();
  if (readsTags) {
    letters = ReadStyleTags(text);
  } else {
    for (const char32_t letter : DecodeUtf8(text)) letters.push_back({letter});
  }
}

std::string Text::PlainText() const {
  std::u32string plain;
  for (const StyledLetter& styled : letters) plain += styled.letter;
  return EncodeUtf8(plain);
}

const Text::Fitted& Text::FitTo(Vec2 nodeSize) const {
  // A side that grows sets no limit, so the size Arrange gives the node does not feed back into
  // the fit.
  const Vec2 room(nodeSize.x > 0 && grow != Grow::Width ? nodeSize.x : kUnlimited,
                  nodeSize.y > 0 && grow != Grow::Height ? nodeSize.y : kUnlimited);
  if (fitted && fitted->room == room) return *fitted;
  // Wraps afresh at each size, since smaller letters leave more room per line. The last try is the
  // first below 40 percent, 0.95 to the power 18 or about 0.397 of the font size, and it is kept
  // even if it does not fit.
  for (float size = fontSize;; size *= kShrinkStep) {
    fitted = {room, size, TextLayout::Of(letters, *font, tracking, wraps ? room.x / size : kUnlimited)};
    const Vec2 needed = SizeOf(*fitted);
    const bool fits = needed.x <= room.x && needed.y <= room.y && !fitted->layout.brokeAWord;
    if (fits || size < fontSize * kSmallestShrink) return *fitted;
  }
}

Vec2 Text::SizeOf(const Fitted& fit) const {
  const auto gaps = static_cast<float>(fit.layout.lines.size() - 1);
  // Three lines at spacing 1.25 and a cap height of 0.7 need 0.7 + 2.5 + 0.3 = 3.5 font sizes, or
  // 70 units at size 20.
  return Vec2(fit.layout.width, font->CapHeight() + gaps * lineSpacing + 2 * kLineMargin) * fit.size;
}

Vec2 Text::ShownSize() const { return SizeOf(FitTo(GetNode().Size())); }
float Text::ShownFontSize() const { return FitTo(GetNode().Size()).size; }

Vec2 Text::EndPoint() const {
  const Fitted& fit = FitTo(GetNode().Size());
  const Vec2 start = LineStart(fit, GetNode().LocalRect(), fit.layout.lines.size() - 1);
  return start + Vec2(fit.layout.lines.back().width, font->CapHeight() / 2) * fit.size;
}

void Text::Arrange() {
  if (grow == Grow::Height) GetNode().SetHeight(ShownSize().y);
  if (grow == Grow::Width) GetNode().SetWidth(ShownSize().x);
}

Vec2 Text::LineStart(const Fitted& fit, const Rect& rect, size_t line) const {
  constexpr float kFractions[] = {0.5f, 0, 1};
  // The line's own width but the whole block's height: lines align separately across and together
  // vertically.
  const Vec2 size(fit.layout.lines[line].width * fit.size, SizeOf(fit).y);
  const Vec2 fraction(kFractions[static_cast<int>(align)], kFractions[static_cast<int>(verticalAlign)]);
  const Vec2 corner = rect.min + (rect.Size() - size) * fraction;
  const float drop = kLineMargin + font->CapHeight() + static_cast<float>(line) * lineSpacing;
  // The left end of the baseline, found by going down from the block's top.
  return {corner.x, corner.y + size.y - drop * fit.size};
}

void Text::Draw(Painter& painter) const {
  if (letters.empty() || color.a <= 0) return;
  // Passes run from back to front. The shadow is thickened like the outline, so it matches the
  // outlined shape.
  if (shadow != Vec2(0)) DrawPass(painter, shadow, outline, shadowColor);
  if (outline > 0) DrawPass(painter, {0, 0}, outline, outlineColor);
  DrawPass(painter, {0, 0}, 0, std::nullopt);
}

void Text::DrawPass(Painter& painter, Vec2 offset, float thickening, std::optional<Color> flatColor) const {
  const Fitted& fit = FitTo(painter.NodeRect().Size());
  const float pixelSize = fit.size * painter.PixelsPerUnit();
  for (size_t line = 0; line < fit.layout.lines.size(); ++line) {
    // The offset shrinks with the text: a shadow of 4 at font size 40 becomes 2 when fitted at 20.
    Vec2 pen = LineStart(fit, painter.NodeRect(), line) + offset * (fit.size / fontSize);
    for (size_t i = fit.layout.lines[line].first; i < fit.layout.lines[line].end; ++i) {
      // Advances before the checks below, so letters that draw nothing still take up their width.
      const Vec2 start = std::exchange(pen, pen + Vec2(fit.layout.advances[i] * fit.size, 0));
      if (letters[i].letter <= ' ') continue;
      Font& face = letters[i].bold ? font->Bold() : *font;
      const Font::Glyph& glyph = face.GlyphOf(letters[i].letter, pixelSize, thickening / fontSize);
      if (!glyph.page) continue;
      // A pass's flat colour wins over a letter's own, and that over the text's. The text's alpha
      // is left out here because it is multiplied in below; at 0.5 it would otherwise count twice
      // and give 0.25.
      const Color own = flatColor.value_or(letters[i].color.value_or(color.WithAlpha(1)));
      painter.Use(glyph.page);
      painter.Quad({start + glyph.box.min * fit.size, start + glyph.box.max * fit.size},
                   own.WithAlpha(own.a * color.a), glyph.uv);
    }
  }
}

}  // namespace engine
