// A record's values, one a line, as the peer prints them too (tests/peer/Values.cs):
//   root = LevelProgressInfo
//   root.UserAnswerStates = [2]
//   root.UserAnswerStates[0].CharStateDict{3} = BLUE
//   root.LetterInfos[4,1] = @root.LetterInfos[4,0]     (the very record met before)
#pragma once

#include "engine/core/utf8.h"
#include "engine/storage/serializer.h"

namespace engine {

// The platform's name of each value of a stored enumeration, given by the tests as
//   static constexpr std::pair<T, const char*> kNames[]
template <class T>
struct EnumNames;

class StateValues {
 public:
  template <nrbf::Record T>
  static std::string Of(const T& record) {
    StateValues values;
    values.Add("root", record);
    return values.lines;
  }

 private:
  template <class T>
  void Add(const std::string& path, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      Line(path, value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
      Line(path, NameOf(value));
    } else if constexpr (std::is_integral_v<T>) {
      Line(path, std::to_string(static_cast<int64_t>(value)));
    } else if constexpr (std::is_same_v<T, std::string>) {
      Line(path, Quote(value));
    } else if constexpr (nrbf::Record<T>) {
      AddRecord(path, value);
    } else if constexpr (requires { *value; }) {
      AddNullable(path, value);
    } else if constexpr (requires { value.Rows(); }) {
      AddGrid(path, value);
    } else if constexpr (requires { value.begin()->second; }) {
      Line(path, fmt::format("{{{}}}", value.size()));
      for (const auto& [key, item] : value) Add(fmt::format("{}{{{}}}", path, key), item);
    } else {
      Line(path, fmt::format("[{}]", value.size()));
      for (size_t index = 0; index < value.size(); ++index)
        Add(fmt::format("{}[{}]", path, index), value[index]);
    }
  }

  // A shared record is written in full where it is first met.
  template <class T>
  void AddNullable(const std::string& path, const T& value) {
    if (!value) return Line(path, "null");
    if constexpr (requires { value.use_count(); }) {
      const auto [first, isNew] = seen.emplace(value.get(), path);
      if (!isNew) return Line(path, "@" + first->second);
    }
    Add(path, *value);
  }

  template <class T>
  void AddRecord(const std::string& path, const T& record) {
    Line(path, T::kStoredName);
    // A copy, since the one list of members also serves reading; shared records stay shared.
    T copy = record;
    const auto member = [&](const char* name, const auto& field) { Add(path + "." + name, field); };
    copy.StoredMembers(member);
  }

  template <class T>
  void AddGrid(const std::string& path, const StoredGrid<T>& grid) {
    Line(path, fmt::format("[{},{}]", grid.Rows(), grid.Columns()));
    for (int row = 0; row < grid.Rows(); ++row) {
      for (int column = 0; column < grid.Columns(); ++column)
        Add(fmt::format("{}[{},{}]", path, row, column), grid.At(row, column));
    }
  }

  // By name, so that a value that the two sides number apart shows; one without a name is its number.
  template <class T>
  static std::string NameOf(T value) {
    for (const auto& [named, name] : EnumNames<T>::kNames) {
      if (named == value) return name;
    }
    return std::to_string(static_cast<int64_t>(value));
  }

  void Line(const std::string& path, const std::string& value) { lines += path + " = " + value + "\n"; }

  // Printable ASCII as it stands, every other UTF-16 unit as \uXXXX.
  static std::string Quote(const std::string& text) {
    std::string quoted = "\"";
    for (const char16_t unit : ToUtf16(text)) {
      const bool isPlain = unit >= u' ' && unit <= u'~' && unit != u'"' && unit != u'\\';
      quoted += isPlain ? std::string(1, static_cast<char>(unit)) : fmt::format("\\u{:04x}", int{unit});
    }
    return quoted + "\"";
  }

  std::string lines;
  std::map<const void*, std::string> seen;
};

}  // namespace engine
