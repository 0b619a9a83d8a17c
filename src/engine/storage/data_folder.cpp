#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>

#include "engine/core/run_state.h"
#include "engine/storage/descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = ".lock";

// The system drops the lock with the descriptor, so a crash never leaves the folder taken.
struct Held {
  std::string path;
  Descriptor lock;
};
RunState<Held> held;

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::string DataFolder::DefaultPath() {
  fs::path base = FromEnvironment("XDG_DATA_HOME");
  if (!base.is_absolute()) base = FromEnvironment("HOME") / ".local/share";
  return base / "brisvane/data";
}

std::optional<std::string> DataFolder::Open(const std::string& path) {
  const auto unwritable = [&path](std::string_view reason) {
    return fmt::format("Cannot write to the data folder {}: {}", path, reason);
  };
  std::error_code error;
  fs::create_directories(path, error);
  if (error) return unwritable(error.message());
  const fs::path folder = fs::canonical(path, error);
  if (error) return unwritable(error.message());
  if (access(folder.c_str(), W_OK) != 0) return unwritable(std::strerror(errno));

  Descriptor lock(open((folder / kLockFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (!lock.IsOpen()) return unwritable(std::strerror(errno));
  if (flock(lock.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    return fmt::format("The game is already running on the data folder {}", path);
  }
  *held = {folder, std::move(lock)};
  return std::nullopt;
}

const std::string& DataFolder::Path() {
  if (held->path.empty()) throw std::logic_error("No data folder is open");
  return held->path;
}

std::string DataFolder::PathOf(std::string_view file) { return fmt::format("{}/{}", Path(), file); }

}  // namespace engine
