#pragma once

#include "engine/storage/files.h"
#include "engine/storage/serializer.h"

namespace engine {

// Nothing when there is no such file. One that cannot be read is set aside, and std::runtime_error thrown.
template <nrbf::Record T>
std::optional<T> LoadRecord(const std::string& path) {
  try {
    const auto bytes = Files::Read(path);
    return bytes ? std::optional(Deserialize<T>(*bytes)) : std::nullopt;
  } catch (const std::runtime_error&) {
    Files::SetAside(path);
    throw;
  }
}

// Throws std::runtime_error, and then the old file stands.
template <nrbf::Record T>
void SaveRecord(const T& record, const std::string& path) {
  Files::Save(path, Serialize(record));
}

}  // namespace engine
