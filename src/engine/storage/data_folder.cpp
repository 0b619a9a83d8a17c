#include "engine/storage/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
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

enum class Lock { Held, Taken, Unsupported };

// Some file systems refuse whole-file locks for want of support rather than because another game holds
// one; a lock on the file's bytes then keeps two games from saving over each other instead.
Lock LockFolder(int descriptor) {
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Lock::Held;
  if (errno == EWOULDBLOCK) return Lock::Taken;
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  if (fcntl(descriptor, F_OFD_SETLK, &whole) == 0) return Lock::Held;
  return errno == EAGAIN || errno == EACCES ? Lock::Taken : Lock::Unsupported;
}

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
  const Lock locked = LockFolder(lock.Number());
  if (locked == Lock::Taken) return fmt::format("The game is already running on the data folder {}", path);
  if (locked == Lock::Unsupported) {
    Log::Warning(
        "The data folder {} cannot be locked ({}): a second game started on it would save over this one",
        path, std::strerror(errno));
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
