#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/record_file.h"
#include "frame/prelude.h"

namespace brisvane {

// Whole records in the data folder. Unlike CacheUtil, it saves silently and lets a failed load throw.
template <class T>
struct OpeCacheUtil {
  static std::string GetPath(std::string_view filename) { return DataFolder::PathOf(filename); }

  static void Save(const T& value, std::string_view file) {
    try {
      SaveRecord(value, GetPath(file));
    } catch (const std::runtime_error&) {
      // The old file stands, and the event goes on from memory.
    }
  }

  // Nothing when the file is missing; throws std::runtime_error when it holds no T.
  static std::optional<T> Load(std::string_view file) { return LoadRecord<T>(GetPath(file)); }
};

}  // namespace brisvane
