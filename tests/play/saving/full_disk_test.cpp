/*
 * Checks that a full disk costs no more than the progress made on it: one game saves, a second
 * plays on with no room left, and a third, with room again, must show what the first had saved.
 * The data folder is a 4 MB tmpfs, so the filler takes no space elsewhere on disk.
 */
#include <fmt/ranges.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;

constexpr int kLevel = 30;
constexpr char kSize[] = "size=4m";
constexpr size_t kFillChunk = 4096;

// The data folder on a small file system of its own, which the test fills up.
class FullDiskTest : public StoryRoad {
 protected:
  void SetUp() override {
    fs::create_directories(Data());
    if (mount("brisvane", Data().c_str(), "tmpfs", 0, kSize) != 0)
      GTEST_SKIP() << "mounting a small file system needs the right to mount";
    mounted = true;
  }
  void TearDown() override {
    // The game quits before its folder goes. This also runs after a skipped SetUp, when there is
    // nothing to unmount.
    Quit();
    if (mounted) umount2(Data().c_str(), MNT_DETACH);
  }

  std::string Data() const { return options.launch.dataDir; }
  std::string Filler() const { return Data() + "/filler"; }

  // Flushing after each chunk brings the disk's refusal to the stream at once, which ends the
  // loop; the file stays and keeps the space taken.
  void FillUp() const {
    std::ofstream filler(Filler(), std::ios::binary);
    const std::string chunk(kFillChunk, 'x');
    while (filler.write(chunk.data(), chunk.size())) filler.flush();
  }

  static std::pair<int, int> Progress() {
    return {CurrencyManager::DiamondCount(), engine::Preferences::GetInt(PrefKeys::MAX_PASSED_LEVEL)};
  }

  bool mounted = false;
};

TEST_F(FullDiskTest, AFullDiskIsLoggedOnceAndTheLastGoodFilesStay) {
  LaunchAtLevel(kLevel);
  const auto before = Progress();
  Quit();
  FillUp();

  Launch();
  WaitForScene("Home");
  EnterLevel();
  WinLevel();
  Wait(3);
  Back();
  Wait(3);
  EXPECT_NE(Progress(), before) << "the game plays on from memory";
  Quit();
  // However many saves failed in that run, one error is expected.
  const std::vector<std::string> errors = Log::TakeErrors();
  EXPECT_EQ(errors.size(), 1u) << fmt::format("{}", fmt::join(errors, "\n"));
  EXPECT_THAT(errors, testing::Each(testing::HasSubstr("The disk is full")));

  fs::remove(Filler());
  Launch();
  WaitForScene("Home");
  EXPECT_EQ(Progress(), before);
  // A save that found no room must not leave its temporary file behind.
  for (const auto& entry : fs::recursive_directory_iterator(Data()))
    EXPECT_EQ(entry.path().string().find(".saving"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace brisvane
