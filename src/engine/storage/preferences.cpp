/*
 * Keeps one shared map of values that is read from disk at first use and saved on request. The
 * getters, setters and deletions go through Loaded, which fills the map, so nothing has to be
 * called beforehand. Changes raise one flag, and Flush saves the whole map only when that flag is
 * up. The text is made at once and handed on, so later changes wait for the next flush.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/core/run_state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct Store {
  std::optional<Values> values;
  bool changed = false;
};
RunState<Store> store;

Values Decode(std::string_view text) {
  const auto tree = Json::Parse(text);
  if (!tree || !tree->IsObject()) throw std::runtime_error("not a JSON object");
  Values values;
  // Members that are neither numbers nor strings are skipped, so the next file written lacks them.
  for (const auto& [key, value] : tree->Members()) {
    if (value.IsInteger()) {
      values[key] = value.AsInt();
    } else if (value.IsNumber()) {
      values[key] = value.AsFloat();
    } else if (value.IsString()) {
      values[key] = value.AsString();
    }
  }
  return values;
}

// Nothing comes back both for a missing file and for one that was unreadable and has been set
// aside.
std::optional<Values> ReadCopy(std::string_view file) {
  const std::string path = DataFolder::PathOf(file);
  try {
    if (const auto text = Files::Read(path)) return Decode(*text);
  } catch (const std::runtime_error& error) {
    Log::Error("Cannot read the preferences in {}: {}", path, error.what());
    Files::SetAside(path);
  }
  return std::nullopt;
}

Values& Loaded() {
  auto& values = store->values;
  if (!values) values = ReadCopy(Preferences::kFile);
  if (!values) {
    values = ReadCopy(Preferences::kPreviousFile);
    // Values taken from the previous copy count as changed, so that the next flush writes the main
    // file again.
    store->changed = values.has_value();
  }
  // An empty map is stored as well, so that missing files are looked for only once.
  return values ? *values : values.emplace();
}

template <class T>
const T* Lookup(std::string_view key) {
  const auto found = Loaded().find(key);
  return found != Loaded().end() ? std::get_if<T>(&found->second) : nullptr;
}

template <class T>
T Get(std::string_view key, T fallback) {
  const T* value = Lookup<T>(key);
  return value ? *value : fallback;
}

template <class T>
void Set(std::string_view key, T value) {
  // Lookup is null for a value of another kind too, so the new value then replaces the old one,
  // kind and all.
  if (const T* old = Lookup<T>(key); old && *old == value) return;
  Loaded()[std::string(key)] = std::move(value);
  store->changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Loaded().contains(key); }

void Preferences::DeleteKey(std::string_view key) {
  if (Loaded().erase(std::string(key)) > 0) store->changed = true;
}

void Preferences::DeleteAll() {
  // The map taken out tells whether there was anything to delete.
  if (!std::exchange(Loaded(), {}).empty()) store->changed = true;
}

Json Preferences::All() {
  std::vector<Json::Member> members;
  for (const auto& [key, value] : Loaded()) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  return Json::Object(std::move(members));
}

void Preferences::Flush() {
  if (!store->changed) return;
  // A failure on the writer's thread is told on the game's, where the next flush tries again.
  const auto failed = [](const std::exception& error) {
    if (!Files::IsDiskFull(error)) Log::Error("Cannot save the preferences: {}", error.what());
    MainQueue::Post([] { store->changed = true; });
  };
  // The flag stays up when SaveSoon returns false.
  store->changed =
      !Files::SaveSoon(DataFolder::PathOf(kFile), All().Dump(0), failed, DataFolder::PathOf(kPreviousFile));
}

}  // namespace engine
