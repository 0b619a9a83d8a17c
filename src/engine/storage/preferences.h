#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// Small values by key, kept in memory and written to the data folder by Flush. A key holds one kind
// of value; asked for another kind it gives the fallback.
class Preferences {
 public:
  static constexpr const char* kFile = "preferences.json";
  static constexpr const char* kPreviousFile = "preferences.previous.json";

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Every key with its value, as an object sorted by key.
  static Json All();

  // Writes nothing when nothing changed. A failure is logged, and the next flush tries again.
  static void Flush();
};

}  // namespace engine
