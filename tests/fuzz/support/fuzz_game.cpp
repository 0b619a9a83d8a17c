#include "support/fuzz_game.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "frame/host/android_api.h"
#include "frame/reg.h"

namespace fuzz {
namespace {

using namespace engine;

constexpr double kStartTime = 1790000000;

// Hostile input is logged as a warning or an error by design, millions of times: only the
// sanitizers' reports matter here.
constexpr auto kNothing = static_cast<Log::Level>(static_cast<int>(Log::Level::Error) + 1);

class FuzzedHost final : public brisvane::AndroidAPI {
 public:
  void Initialize() override {}
  std::string GetConfigString(bool) override { return Host().config; }
  std::string GetTestConfig() override { return Host().testConfig; }
  std::string GetActConfig() override { return Host().activityConfig; }
  // Answers reach the readers as the host decoded them.
  std::string eud(const std::string& text) override { return text; }
  std::string eudd(const std::string& text) override { return text; }
  std::string GetHttpHeader() override { return {}; }
  void ReportEvent(const std::string&, const std::string&, const std::string&) override {}
  void ReportRealTimeEvent(const std::string&, const std::string&, const std::string&) override {}
  void PrintLog(const std::string&) override {}
};

std::string& FolderPath() {
  static std::string path;
  return path;
}

// The fuzz build bakes no content; the shipped texts are read from their sources.
std::map<std::string, std::string>& Shipped() {
  static std::map<std::string, std::string> texts;
  return texts;
}

void BeginRun() {
  for (const auto& [path, text] : Shipped()) Content::Override(path, text);
  Clock::UseVirtual(kStartTime);
  Random::SeedRun(1);
  Files::SkipSyncing();
  if (const auto refusal = DataFolder::Open(FolderPath())) {
    std::fprintf(stderr, "fuzz: %s\n", refusal->c_str());
    std::abort();
  }
  brisvane::Reg::PlatformAPI = std::make_shared<FuzzedHost>();
}

}  // namespace

HostAnswers& Host() {
  static HostAnswers answers;
  return answers;
}

void Ship(std::initializer_list<std::string_view> paths) {
  if (!Shipped().empty()) return;
  for (const std::string_view path : paths) {
    const auto text = Files::Read(fmt::format("{}/{}.json", CONTENT_FOLDER, path));
    if (!text) std::abort();
    Content::Override(path, *text);
    Shipped().emplace(path, *text);
  }
}

void Prepare() {
  if (!FolderPath().empty()) return;
  Log::PrintFrom(kNothing);
  std::string pattern = (std::filesystem::temp_directory_path() / "brisvane-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  FolderPath() = pattern + "/data";
  std::atexit([] { std::filesystem::remove_all(std::filesystem::path(FolderPath()).parent_path()); });
  BeginRun();
}

void Restart() {
  RunStateBase::ResetAll();
  // Each damaged file is set aside under a new name; kept, they would slow every later input. Some
  // files lie beside the data folder, named after it.
  namespace fs = std::filesystem;
  const fs::path folder = FolderPath();
  for (const auto& entry : fs::directory_iterator(folder.parent_path())) {
    if (entry.path() != folder) fs::remove_all(entry.path());
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename() != ".lock") fs::remove_all(entry.path());
  }
  Log::TakeLines();
  Log::TakeErrors();
  BeginRun();
}

void PlaceFile(std::string_view name, std::string_view bytes) {
  Files::Save(DataFolder::PathOf(name), bytes);
}

}  // namespace fuzz
