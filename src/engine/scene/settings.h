#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/json.h"

namespace engine {

// The index of the setting's text among `names`: 0 when it is absent, and with an error when unknown.
int ReadChoiceIndex(const Json& setting, std::initializer_list<std::string_view> names);

// For an enumeration whose members count from 0 in the order of `names`.
template <class Enum>
Enum ReadChoice(const Json& setting, std::initializer_list<std::string_view> names) {
  return static_cast<Enum>(ReadChoiceIndex(setting, names));
}

}  // namespace engine
