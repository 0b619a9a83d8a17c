/*
 * Puts each save into a temporary file beside its target, syncs it and renames it into place, so
 * that the target changes in one step. SaveNow does this both for Save, on the caller's thread,
 * and for SaveSoon, mostly by way of SaveWriter. Bytes left to the writer stand in `unwritten`,
 * where Read and Exists look before they ask the disk. Save, Remove and SetAside settle the writer
 * first, so that a save queued earlier cannot land after them.
 */
#include "engine/storage/files.h"

#include <fcntl.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/descriptor.h"
#include "engine/storage/save_writer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using SaveStep = Files::SaveStep;

constexpr size_t kReadChunk = 1 << 16;

struct Saving {
  std::function<void(SaveStep)> beforeStep;
  bool syncs = true;
};
// For each thread: a test's hook and syncing belong to the thread that set them.
thread_local Saving saving;
// Shared, so that a full disk is told once whichever thread meets it.
std::atomic<bool> isDiskFull = false;
// The bytes of the saves left to the writer, latest for each path, so that reading one back
// need not wait for the disk.
struct Unwritten {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> files;

  std::shared_ptr<const std::string> Find(const std::string& path) {
    const std::lock_guard lock(mutex);
    const auto found = files.find(path);
    return found == files.end() ? nullptr : found->second;
  }
  // Compares the pointer, not the path alone: if A and then B are queued for one path, the end of
  // A finds B here and leaves it, so reads go on giving the latest bytes.
  void Forget(const std::string& path, const std::shared_ptr<const std::string>& bytes) {
    const std::lock_guard lock(mutex);
    if (const auto found = files.find(path); found != files.end() && found->second == bytes)
      files.erase(found);
  }
};
Unwritten unwritten;

// Settling comes first, or a save still queued could set the disk flag again after it was cleared.
const OnRunEnd resetSaving([] {
  Files::Settle();
  saving = {};
  isDiskFull = false;
});

void Require(bool succeeded, const char* action) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), action);
}

// A used-up quota counts as a full disk. std::errc has no name for it, so the raw number is
// compared.
bool IsNoRoom(const std::system_error& failure) {
  return failure.code() == std::errc::no_space_on_device || failure.code().value() == EDQUOT;
}

void NoteNoRoom(const std::string& path) {
  // The exchange tells the former value, so of two threads failing together just one logs.
  if (isDiskFull.exchange(true)) return;
  Log::Error("The disk is full: saves keep their last good copy until there is room (first refused: {})",
             path);
}

void Begin(SaveStep step) {
  if (saving.beforeStep) saving.beforeStep(step);
}

void WriteSynced(const std::string& path, std::string_view bytes) {
  Begin(SaveStep::Create);
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR));
  Require(file.IsOpen(), "create");
  Begin(SaveStep::Write);
  // A write may take fewer bytes than it was given: of 100,000 with 65,536 taken, the next round
  // offers the other 34,464.
  while (!bytes.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
    Require(count > 0, "write");
    bytes.remove_prefix(static_cast<size_t>(count));
  }
  // Must come before the rename, or a power cut could leave the final name on content that never
  // reached the disk.
  Begin(SaveStep::Sync);
  if (saving.syncs) Require(fsync(file.Number()) == 0, "sync");
}

// Makes the rename last. Some file systems cannot, which is no reason to call the save failed.
void SyncFolder(const fs::path& path) {
  Begin(SaveStep::SyncFolder);
  if (!saving.syncs) return;
  const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.IsOpen()) fsync(folder.Number());
}

// The writer's thread calls these, and must not wait for itself.
bool IsThere(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
void Unlink(const std::string& path) { unlink(path.c_str()); }

void SaveNow(const std::string& path, std::string_view bytes, const std::string& previousPath) {
  const fs::path folder = fs::path(path).parent_path();
  // In the same folder, because a rename cannot cross file systems. The name is fixed for each
  // path, so two saves of one path must not run at the same time.
  const std::string temporary = path + ".saving";
  try {
    Begin(SaveStep::MakeFolder);
    fs::create_directories(folder);
    WriteSynced(temporary, bytes);
    Begin(SaveStep::KeepPrevious);
    // A first save has nothing to move, and renaming a missing file would throw.
    if (!previousPath.empty() && IsThere(path)) fs::rename(path, previousPath);
    Begin(SaveStep::Rename);
    fs::rename(temporary, path);
  } catch (const std::system_error& failure) {
    Unlink(temporary);
    if (IsNoRoom(failure)) NoteNoRoom(path);
    throw;
  } catch (...) {
    Unlink(temporary);
    throw;
  }
  isDiskFull = false;
  SyncFolder(folder);
}

}  // namespace

bool Files::Exists(const std::string& path) { return unwritten.Find(path) || IsThere(path); }

bool Files::Remove(const std::string& path) {
  Settle();
  return unlink(path.c_str()) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
  if (const auto bytes = unwritten.Find(path)) return *bytes;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  // Just a missing file or folder means "nothing"; another failure, such as a refused permission,
  // throws.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  Require(file.IsOpen(), "open");
  std::string bytes;
  std::array<char, kReadChunk> chunk;
  // Zero is the end of the file and stops the loop; -1 enters the body, where Require throws.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), chunk.data(), chunk.size()))) {
    Require(count > 0, "read");
    bytes.append(chunk.data(), static_cast<size_t>(count));
  }
  return bytes;
}

void Files::Save(const std::string& path, std::string_view bytes, const std::string& previousPath) {
  Settle();
  SaveNow(path, bytes, previousPath);
}

bool Files::SaveSoon(const std::string& path, std::string bytes, Failure failed, std::string previousPath) {
  const auto held = std::make_shared<const std::string>(std::move(bytes));
  const auto save = [=, failed = std::move(failed), previousPath = std::move(previousPath)] {
    bool saved = true;
    try {
      SaveNow(path, *held, previousPath);
    } catch (const std::exception& failure) {
      failed(failure);
      saved = false;
    }
    // Done after a failure too, so that reads go back to what the disk really holds.
    unwritten.Forget(path, held);
    return saved;
  };
  // The hook and the syncing flag are thread_local, and the writer's thread would not see them.
  if (saving.beforeStep || !saving.syncs) {
    Settle();
    return save();
  }
  {
    // Entered before the writer gets the save. The other way round, a quick save could call Forget
    // first, and the entry would then stay for good.
    const std::lock_guard lock(unwritten.mutex);
    unwritten.files[path] = held;
  }
  SaveWriter::Add(save);
  return true;
}

void Files::Settle() { SaveWriter::Settle(); }

bool Files::IsDiskFull(const std::exception& failure) {
  // The errors of std::filesystem derive from std::system_error, so a failed rename or folder is
  // recognised as well.
  const auto* system = dynamic_cast<const std::system_error*>(&failure);
  return system && IsNoRoom(*system);
}

void Files::SetAside(const std::string& path) {
  Settle();
  std::string place = path + ".damaged";
  for (int number = 2; Exists(place); ++number) place = fmt::format("{}.damaged{}", path, number);
  if (std::rename(path.c_str(), place.c_str()) == 0)
    Log::Warning("A damaged file was set aside as {}", place);
}

void Files::BeforeSaveStep(std::function<void(SaveStep)> hook) { saving.beforeStep = std::move(hook); }
void Files::SkipSyncing() { saving.syncs = false; }

}  // namespace engine
