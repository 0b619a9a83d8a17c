// A stored record in the form of the .json files beside the samples in fixtures/saves: members by name, grids
// as rows, dictionaries by key, enumerations and numbers as numbers, letters as texts, nulls as null.
#pragma once

#include "engine/core/json.h"
#include "engine/core/utf8.h"
#include "engine/storage/serializer.h"

namespace engine {

// A record in the form of the .json files beside the samples: members by name, grids as rows, dictionaries by
// key, enumerations and numbers as numbers, letters as texts, nulls as null.
template <class T>
Json RecordJson(T value) {
  Json json = Json::Array();
  if constexpr (std::is_same_v<T, char>) {
    json = std::string(1, value);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    json = FromUtf16(std::u16string(1, value));
  } else if constexpr (std::is_enum_v<T>) {
    json = static_cast<int>(value);
  } else if constexpr (std::is_constructible_v<Json, T>) {
    json = value;
  } else if constexpr (nrbf::Record<T>) {
    const auto member = [&json](const char* name, const auto& field) { json.Set(name, RecordJson(field)); };
    value.StoredMembers(member);
  } else if constexpr (requires { *value; }) {
    json = value ? RecordJson(*value) : Json();
  } else if constexpr (requires { value.Rows(); }) {
    for (int row = 0; row < value.Rows(); ++row) {
      const auto first = value.begin() + row * value.Columns();
      json.Add(RecordJson(std::vector(first, first + value.Columns())));
    }
  } else if constexpr (requires { value.begin()->second; }) {
    for (const auto& [key, item] : value) json.Set(std::to_string(key), RecordJson(item));
  } else {
    for (const auto& item : value) json.Add(RecordJson(item));
  }
  return json;
}

// Every class of a stream with the names and types of its members, and every array's element type.
inline std::set<std::string> Shapes(std::string_view bytes) {
  const auto describe = [](const nrbf::Type& type) {
    return fmt::format("{}/{}/{}", static_cast<int>(type.kind), static_cast<int>(type.primitive), type.name);
  };
  std::set<std::string> shapes;
  for (const auto& [id, object] : nrbf::ReadGraph(bytes).objects) {
    if (const auto* array = std::get_if<nrbf::Array>(&object)) shapes.insert(describe(array->element));
    if (const auto* instance = std::get_if<nrbf::Instance>(&object)) {
      std::string shape = describe(instance->layout->type);
      for (const auto& member : instance->layout->members)
        shape += " " + member.name + ":" + describe(member.type);
      shapes.insert(shape);
    }
  }
  return shapes;
}

}  // namespace engine
