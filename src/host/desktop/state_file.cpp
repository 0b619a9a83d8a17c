/*
 * Keeps the parsed tree in memory and writes the whole file again on each real change.
 */
#include "host/desktop/state_file.h"

#include "engine/storage/files.h"

namespace brisvane {

StateFile::StateFile(std::string filePath) : path(std::move(filePath)) {
  try {
    // A missing file reads as "{}", an object, so it is not set aside; text that does not parse
    // is.
    tree = Json::Parse(Files::Read(path).value_or("{}")).value_or(Json());
  } catch (const std::system_error& failure) {
    Log::Warning("Cannot read {}: {}", path, failure.what());
  }
  if (!tree.IsObject()) Files::SetAside(path);
}

bool StateFile::Change(const std::function<void(Json&)>& change) {
  // Working on a copy keeps memory and disk in step: the tree is replaced only after the save
  // succeeds.
  Json changed = tree;
  change(changed);
  if (changed == tree) return true;
  try {
    Files::Save(path, changed.Dump());
  } catch (const std::system_error& failure) {
    Log::Warning("Cannot save {}: {}", path, failure.what());
    return false;
  }
  tree = std::move(changed);
  return true;
}

bool StateFile::Set(std::string_view section, std::string_view key, const Json& value) {
  return Change([&](Json& state) { state.Edit(section).Set(key, value); });
}

}  // namespace brisvane
