#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/record_file.h"
#include "frame/prelude.h"

namespace brisvane {

// Whole records in named files of the data folder. See serializer.h for how to declare one.
struct CacheUtil {
  static std::string GetPath(std::string_view fileName) { return DataFolder::PathOf(fileName); }

  // Nothing when the file is missing or cannot be read as a T.
  template <class T>
  static std::optional<T> Load(std::string_view fileName) {
    try {
      return LoadRecord<T>(GetPath(fileName));
    } catch (const std::runtime_error& error) {
      Log::Error("Cache failed: {} => {}", GetPath(fileName), error.what());
      return std::nullopt;
    }
  }

  // The wait for the disk is left to a thread of its own: a level's progress is saved in the frame
  // that wins it. False when the save failed at once; a later failure is only logged.
  template <class T>
  static bool Save(const T& value, std::string_view fileName) {
    std::string path = GetPath(fileName);
    return Files::SaveSoon(path, Serialize(value), [path](const std::exception& error) {
      if (!Files::IsDiskFull(error)) Log::Error("Save cache file failed : {} => {}", path, error.what());
    });
  }

  static void Clear(std::string_view fileName) { Files::Remove(GetPath(fileName)); }
};

}  // namespace brisvane
