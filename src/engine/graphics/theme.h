#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/json.h"

namespace engine {

// The named colours, text styles and sorting layers of the content's theme.json. An unknown name is
// logged as an error.
class Theme {
 public:
  // "paper" or "#fbf0d9", either with an optional alpha: "ink:0.6".
  static Color GetColor(std::string_view text);
  static const Json& TextStyle(std::string_view name);
  static int LayerIndex(std::string_view name);
};

// A colour as a template gives it.
Color ReadColor(const Json& json, Color fallback = kWhite);

}  // namespace engine
