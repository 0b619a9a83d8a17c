#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The setters do nothing for a missing element, or a colour text that cannot be read.
struct EngineUtil {
  static void SetAlpha(Handle<Graphic> graphic, float alpha);
  static void SetColor(Handle<Graphic> graphic, std::string_view htmlColor);
  static void SetColor(Handle<Graphic> graphic, Color color, float alpha);

  static std::string Md5Sum(std::string_view strToEncrypt);
  // The trimmed text's UTF-16 bytes, less the first one or two, read as UTF-8. Throws when empty.
  static std::string GetReContent(std::string_view text);

  static bool IsIphoneXDevice() { return false; }
  static bool IsEditor() { return false; }
  static bool CheckNetwork();
  // "game", "home" or nothing.
  static std::string GetCurrentSceneName();
};

namespace Extensions {

struct EngineExtension : private EngineUtil {
  using EngineUtil::SetAlpha;
  using EngineUtil::SetColor;

  static void SetActive(NodeRef node, bool value);
  // White with that alpha, whatever the colour.
  static Color Alpha(Color, float alpha) { return kWhite.WithAlpha(alpha); }
};

}  // namespace Extensions

namespace Core::Extensions {

struct ColorExtension {
  // White when the text cannot be read.
  static Color ToColor(std::string_view htmlColor) { return Color::FromHex(htmlColor).value_or(kWhite); }
  // From 0xAARRGGBB.
  static Color ToColor(uint32_t value, bool withAlpha);
};

}  // namespace Core::Extensions
}  // namespace brisvane
