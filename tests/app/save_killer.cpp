// Preloaded into the game: numbers each write, sync and rename that reaches the data folder, and kills the
// game just before a chosen one, as a lost battery would. Saves are made on a thread of their own, so a
// step is chosen by what it is and how often it came before, not by its place among all steps.
//
//   BRISVANE_DATA_DIR          the data folder, as an absolute path without links
//   BRISVANE_KILL_STEP         the step to die at, as its log line has it without the number
//   BRISVANE_KILL_OCCURRENCE   which time that step is taken, from 1; none when missing or 0
//   BRISVANE_STEP_LOG          a file that gets one line per step: "NUMBER write|sync|rename PLACE [TARGET]",
//                              each place within the data folder and with the names drawn from the stand-in
//                              server's port, after "nwvdad_" or "HttpCache/", as "*"
//   BRISVANE_STEP_COPIES    a folder that gets a copy of each file just synced or renamed into place, named
//                           by the step's NUMBER
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using Write = ssize_t (*)(int, const void*, size_t);
using Sync = int (*)(int);
using Rename = int (*)(const char*, const char*);

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

class Steps {
 public:
  Steps()
      : folder(Setting("BRISVANE_DATA_DIR")),
        killStep(Setting("BRISVANE_KILL_STEP")),
        killOccurrence(std::atoll(Setting("BRISVANE_KILL_OCCURRENCE").c_str())),
        copies(Setting("BRISVANE_STEP_COPIES")) {
    if (const std::string log = Setting("BRISVANE_STEP_LOG"); !log.empty())
      logFile = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  }

  bool InFolder(const std::string& path) const {
    return !folder.empty() && (path == folder || path.starts_with(folder + "/"));
  }

  // The number of the step about to be taken; the game dies here when it is the chosen one.
  long long Begin(const char* kind, const std::string& path, const std::string& target = {}) {
    const std::scoped_lock lock(mutex);
    const long long number = ++count;
    const std::string step = kind + (" " + Place(path)) + (target.empty() ? "" : " " + Place(target));
    Log(std::to_string(number) + " " + step + "\n");
    if (step == killStep && ++taken[step] == killOccurrence) raise(SIGKILL);
    return number;
  }

  void Keep(long long number, const std::string& target) {
    if (copies.empty()) return;
    std::error_code ignored;
    fs::copy_file(target, fs::path(copies) / std::to_string(number), fs::copy_options::overwrite_existing,
                  ignored);
  }

 private:
  // The path within the folder, the same in every copy of it.
  std::string Place(const std::string& path) const {
    std::string place = InFolder(path) ? path.substr(folder.size()) : path;
    for (const std::string_view marker : {"nwvdad_", "HttpCache/"}) {
      const size_t start = place.find(marker);
      if (start == std::string::npos) continue;
      const size_t from = start + marker.size();
      place.replace(from, place.find_first_of("/ .", from) - from, "*");
    }
    return place;
  }

  void Log(const std::string& line) const {
    static const auto write = Next<Write>("write");
    if (logFile >= 0) write(logFile, line.data(), line.size());
  }

  const std::string folder;
  const std::string killStep;
  const long long killOccurrence;
  const std::string copies;
  int logFile = -1;
  std::mutex mutex;
  long long count = 0;
  std::map<std::string, long long> taken;
};

Steps& TheSteps() {
  static Steps steps;
  return steps;
}

// Set while the counter itself works, so that its own files are not counted.
thread_local bool isCounting = false;

std::string PathOf(int descriptor) {
  std::string path(PATH_MAX, '\0');
  const ssize_t length =
      readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path.data(), path.size());
  path.resize(length > 0 ? static_cast<size_t>(length) : 0);
  return path;
}

std::string Absolute(const char* path) {
  std::error_code ignored;
  return fs::absolute(path, ignored).lexically_normal();
}

// Runs `call`, counted as one step when `path` lies in the data folder.
template <typename Call>
auto Counted(const char* kind, const std::string& path, Call call) {
  if (!TheSteps().InFolder(path)) return call();
  isCounting = true;
  TheSteps().Begin(kind, path);
  isCounting = false;
  return call();
}

int Synced(const std::string& path, Sync next, int descriptor) {
  if (!TheSteps().InFolder(path)) return next(descriptor);
  isCounting = true;
  const long long number = TheSteps().Begin("sync", path);
  const int result = next(descriptor);
  std::error_code ignored;
  if (result == 0 && fs::is_regular_file(path, ignored)) TheSteps().Keep(number, path);
  isCounting = false;
  return result;
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  static const auto next = Next<Write>("write");
  if (isCounting) return next(descriptor, bytes, count);
  return Counted("write", PathOf(descriptor), [&] { return next(descriptor, bytes, count); });
}

extern "C" int fsync(int descriptor) {
  static const auto next = Next<Sync>("fsync");
  return isCounting ? next(descriptor) : Synced(PathOf(descriptor), next, descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static const auto next = Next<Sync>("fdatasync");
  return isCounting ? next(descriptor) : Synced(PathOf(descriptor), next, descriptor);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto next = Next<Rename>("rename");
  if (isCounting) return next(from, to);
  const std::string source = Absolute(from);
  const std::string target = Absolute(to);
  Steps& steps = TheSteps();
  if (!steps.InFolder(source) && !steps.InFolder(target)) return next(from, to);
  isCounting = true;
  const long long number = steps.Begin("rename", source, target);
  const int result = next(from, to);
  if (result == 0) steps.Keep(number, target);
  isCounting = false;
  return result;
}
