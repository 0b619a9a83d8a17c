#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole files at absolute paths. Read and Save throw std::system_error when the disk refuses.
class Files {
 public:
  enum class SaveStep { MakeFolder, Create, Write, Sync, KeepPrevious, Rename, SyncFolder };

  static bool Exists(const std::string& path);
  // Nothing when there is no such file.
  static std::optional<std::string> Read(const std::string& path);
  // Whether there was a file, and it is gone.
  static bool Remove(const std::string& path);

  // However it ends, the file holds its old content or the new. With `previousPath` the old content
  // moves there, and is found only there if the save is cut short just after that.
  static void Save(const std::string& path, std::string_view bytes, const std::string& previousPath = {});

  // As Save, but made on a thread of its own, so that a frame does not wait for the disk. A read
  // finds the bytes at once; a save, removal or setting aside waits for the saves asked before it.
  // `failed` is called on that thread. With a test's hook, or without syncing, it saves at once, and
  // returns false when that failed.
  using Failure = std::function<void(const std::exception&)>;
  static bool SaveSoon(const std::string& path, std::string bytes, Failure failed,
                       std::string previousPath = {});
  // Returns once every save asked has been made.
  static void Settle();

  // Whether a failed save was for want of room. The first such failure is logged here, once until a
  // save succeeds again, so that callers need not log it.
  static bool IsDiskFull(const std::exception& failure);

  // Renames a damaged file to "<name>.damaged", numbered if need be, so that no save overwrites it.
  static void SetAside(const std::string& path);

  // For tests, until the run ends. The hook may throw or kill the process.
  static void BeforeSaveStep(std::function<void(SaveStep)> hook);
  static void SkipSyncing();
};

}  // namespace engine
