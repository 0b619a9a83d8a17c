// A stored record read back from hostile bytes, and written again as the game writes what it read.
#pragma once

#include "engine/storage/serializer.h"

namespace fuzz {

template <engine::nrbf::Record T>
void ReadRecord(std::string_view bytes) {
  T record;
  try {
    record = engine::Deserialize<T>(bytes);
  } catch (const std::runtime_error&) {
    return;
  }
  // A record with members that hold each other cannot be written; the game reports that as a failed save.
  try {
    engine::Deserialize<T>(engine::Serialize(record));
  } catch (const std::runtime_error&) {
  }
}

}  // namespace fuzz
