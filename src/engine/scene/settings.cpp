/*
 * Looks a setting's text up in an ordered list of names, which must not be empty because the error
 * message quotes its first.
 */
#include "engine/scene/settings.h"

#include "engine/core/log.h"

namespace engine {

int ReadChoiceIndex(const Json& setting, std::initializer_list<std::string_view> names) {
  if (setting.IsNull()) return 0;
  const auto found = std::ranges::find(names, setting.AsString());
  if (found != names.end()) return static_cast<int>(found - names.begin());
  Log::Error("The setting {} is not one like \"{}\"", setting.Dump(), *names.begin());
  return 0;
}

}  // namespace engine
