// The names of enumerators, read at compile time from how the compiler spells a constant.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {
namespace enum_name_detail {

// Values from 0 up to this one are looked up by name.
inline constexpr size_t kNamedValues = 128;

// The compiler writes the constant into the function's own name: "[with auto Value = Door::Shut; ...]",
// or "(Door)7" for a value without an enumerator.
template <auto Value>
constexpr std::string_view SpellingOf() {
  constexpr std::string_view whole = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "Value = ";
  const size_t start = whole.find(marker) + marker.size();
  const std::string_view spelled = whole.substr(start, whole.find_first_of(";]", start) - start);
  if (spelled.starts_with('(')) return {};
  return spelled.substr(spelled.rfind(':') + 1);
}

template <class Enum, size_t... Values>
constexpr std::array<std::string_view, sizeof...(Values)> SpellingsOf(std::index_sequence<Values...>) {
  return {SpellingOf<static_cast<Enum>(Values)>()...};
}

}  // namespace enum_name_detail

// "Shut" for Door::Shut. A value without an enumerator, out of reach or of an unscoped enumeration
// (whose values beyond its enumerators cannot be named at compile time) gives its number.
template <class Enum>
requires std::is_enum_v<Enum> std::string EnumName(Enum value) {
  const auto number = static_cast<int64_t>(value);
  if constexpr (!std::is_convertible_v<Enum, std::underlying_type_t<Enum>>) {
    using namespace enum_name_detail;
    static constexpr auto kNames = SpellingsOf<Enum>(std::make_index_sequence<kNamedValues>());
    if (number >= 0 && number < static_cast<int64_t>(kNamedValues) && !kNames[number].empty())
      return std::string(kNames[number]);
  }
  return std::to_string(number);
}

}  // namespace engine
