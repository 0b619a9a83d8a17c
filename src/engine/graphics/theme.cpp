/*
 * Looks names up in the sections of the cached "theme" tree. Failed look-ups are logged and still
 * return something usable: white for a colour, 0 for a layer, the null value for a style.
 */
#include "engine/graphics/theme.h"

#include "engine/core/content.h"
#include "engine/core/log.h"

namespace engine {
namespace {

const Json& Section(std::string_view name) { return Content::CachedTree("theme")[name]; }

}  // namespace

Color Theme::GetColor(std::string_view text) {
  const size_t colon = text.find(':');
  const std::string_view name = text.substr(0, colon);
  // "ink:0.6" is looked up as "ink"; without a colon the whole text is the name.
  const auto color =
      Color::FromHex(name.starts_with('#') ? std::string(name) : Section("colors")[name].AsString());
  if (!color) Log::Error("theme: no colour \"{}\"", text);
  // White stands in for an unknown colour, and still takes the alpha given.
  const Color known = color.value_or(kWhite);
  return colon == std::string_view::npos ? known : known.WithAlpha(Json(text.substr(colon + 1)).AsFloat(1));
}

const Json& Theme::TextStyle(std::string_view name) {
  const Json& style = Section("styles")[name];
  if (style.IsNull()) Log::Error("theme: no text style \"{}\"", name);
  return style;
}

int Theme::LayerIndex(std::string_view name) {
  const auto& layers = Section("layers").Items();
  // The index is the place in the theme's list, so reordering that list changes it.
  const auto found = std::ranges::find(layers, Json(name));
  if (found != layers.end()) return static_cast<int>(found - layers.begin());
  Log::Error("theme: no layer \"{}\"", name);
  return 0;
}

// The fallback is for a value that isn't a string; an unknown name gives white instead.
Color ReadColor(const Json& json, Color fallback) {
  return json.IsString() ? Theme::GetColor(json.AsString()) : fallback;
}

}  // namespace engine
