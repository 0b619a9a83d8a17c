#pragma once

#include <any>
#include <tuple>

#include "frame/prelude.h"

namespace brisvane::Core {

// The payload of an event that carries two to five values.
template <class... Values>
class MultiValue {
 public:
  // Empty values: what an event without payload reads as.
  MultiValue() = default;
  explicit MultiValue(Values... items) : values(std::move(items)...) {}

  auto& Item1() { return std::get<0>(values); }
  auto& Item2() { return std::get<1>(values); }
  auto& Item3() { return std::get<2>(values); }
  auto& Item4() { return std::get<3>(values); }
  auto& Item5() { return std::get<4>(values); }
  const auto& Item1() const { return std::get<0>(values); }
  const auto& Item2() const { return std::get<1>(values); }
  const auto& Item3() const { return std::get<2>(values); }
  const auto& Item4() const { return std::get<3>(values); }
  const auto& Item5() const { return std::get<4>(values); }

  // Throws std::out_of_range past the last value.
  std::any operator[](size_t index) const {
    return std::apply([index](const auto&... items) { return std::array{std::any(items)...}.at(index); },
                      values);
  }

 private:
  std::tuple<Values...> values;
};

}  // namespace brisvane::Core
