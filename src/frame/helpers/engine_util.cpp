/*
 * Small helpers over the engine: setters that tolerate a missing graphic or node, colour reading,
 * hashing, text decoding and scene lookup. A colour text passes through ParseHtmlColor first, and
 * one that cannot be read leaves the graphic as it was. The functions keep no state of their own.
 */
#include "frame/helpers/engine_util.h"

#include "engine/core/digest.h"
#include "engine/core/utf8.h"
#include "engine/net/network.h"
#include "frame/helpers/string_util.h"

namespace brisvane {
namespace {

constexpr char kShortMarker = 1;

// The colour names of HTML that a colour text may use in place of its digits.
constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"black", "000000"}, {"white", "ffffff"},   {"red", "ff0000"},     {"lime", "00ff00"},
    {"green", "008000"}, {"blue", "0000ff"},    {"yellow", "ffff00"},  {"cyan", "00ffff"},
    {"aqua", "00ffff"},  {"magenta", "ff00ff"}, {"fuchsia", "ff00ff"}, {"grey", "808080"},
    {"gray", "808080"},  {"silver", "c0c0c0"},  {"maroon", "800000"},  {"olive", "808000"},
    {"navy", "000080"},  {"purple", "800080"},  {"teal", "008080"},    {"orange", "ffa500"},
    {"brown", "a52a2a"}, {"clear", "00000000"}};

// Names are tried first, in any letter case. Other text must start with '#', so bare digits such
// as ff0000 give nothing here.
std::optional<Color> ParseHtmlColor(std::string_view text) {
  for (const auto& [name, digits] : kColorNames) {
    if (StringUtil::IsEqualToIgnoreCase(text, name)) return Color::FromHex(digits);
  }
  return text.starts_with('#') ? Color::FromHex(text) : std::nullopt;
}

}  // namespace

void EngineUtil::SetAlpha(Handle<Graphic> graphic, float alpha) {
  if (graphic) graphic->SetAlpha(alpha);
}

void EngineUtil::SetColor(Handle<Graphic> graphic, std::string_view htmlColor) {
  // The colour's own alpha is passed on, so "clear" makes the graphic fully transparent.
  if (const auto color = ParseHtmlColor(htmlColor)) SetColor(graphic, *color, color->a);
}

void EngineUtil::SetColor(Handle<Graphic> graphic, Color color, float alpha) {
  if (graphic) graphic->SetColor(color.WithAlpha(alpha));
}

std::string EngineUtil::Md5Sum(std::string_view strToEncrypt) { return Md5Hex(strToEncrypt); }

std::string EngineUtil::GetReContent(std::string_view text) {
  std::string bytes;
  // Each unit gives its low byte, then its high byte: 0x4101 becomes 01 41.
  for (const char16_t unit : ToUtf16(StringUtil::Trim(text))) {
    bytes += static_cast<char>(unit);
    bytes += static_cast<char>(unit >> 8);
  }
  // A first byte equal to the marker is dropped alone, otherwise two bytes go: 01 41 leaves "A".
  // On empty text, at(0) is what throws.
  return EncodeUtf8(DecodeUtf8(std::string_view(bytes).substr(bytes.at(0) == kShortMarker ? 1 : 2)));
}

bool EngineUtil::CheckNetwork() { return Network::IsReachable(); }

std::string EngineUtil::GetCurrentSceneName() {
  // "Main" is tested first, so a scene name holding both words reads as "game".
  if (StringUtil::Contains(Stage::SceneName(), "Main")) return "game";
  return StringUtil::Contains(Stage::SceneName(), "Home") ? "home" : "";
}

void Extensions::EngineExtension::SetActive(NodeRef node, bool value) {
  if (node) node->SetActive(value);
}

Color Core::Extensions::ColorExtension::ToColor(uint32_t value, bool withAlpha) {
  // The shift binds before the mask. 0x80FF0000 gives red 1, green and blue 0, and alpha 128/255,
  // or 1 without withAlpha.
  const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 0xff; };
  return {channel(16), channel(8), channel(0), withAlpha ? channel(24) : 1};
}

}  // namespace brisvane
