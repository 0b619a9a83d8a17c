#include <filesystem>
#include <map>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"
#include "play/saving/damage.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

constexpr int kLevel = 30;
constexpr int kCoins = 500;
constexpr double kSettle = 4;
// Where the stand-in server listens; a new one is chosen when it is lost.
constexpr std::string_view kServerPlace = "desktop/port.json";

bool IsCache(std::string_view name) { return name.starts_with("HttpCache/") || name.starts_with("nwvdad_"); }

// Every file but the lock and what was set aside, by its place in the folder.
using Files = std::map<std::string, std::string>;

struct Start {
  Json prefs;
  Files files;
};

// Each file of the data folder in turn is damaged. The game must start with all that the other files
// hold, as it does undamaged, or from the previous copy when the preferences are hit. A damaged file
// that it reads is set aside and named in the log.
class DamagedFilesTest : public StoryRoad {
 protected:
  std::string Data() const { return options.launch.dataDir; }
  std::string Saved() const { return folder.Path() + "/saved"; }

  // A level won and the next one begun: the story, side story, challenge, crossword and wheel
  // records, the live events, the cache and both copies of the preferences all exist by then.
  void Play() {
    options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, kCoins);
    Win(kLevel);
    Wait(3);
    ContinueTo(kLevel + 1);
    Back();
    WaitForScene("Home");
    time = Clock::UnixNow();
    Quit();
    fs::copy(Data(), Saved(), fs::copy_options::recursive);
  }

  std::vector<std::string> StateFiles() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(Saved())) {
      const std::string name = fs::relative(entry.path(), Saved());
      if (entry.is_regular_file() && name != ".lock") files.push_back(name);
    }
    return files;
  }

  void Restore() {
    fs::remove_all(Data());
    fs::copy(Saved(), Data(), fs::copy_options::recursive);
  }

  Start StartGame() {
    options.time = time;
    Launch();
    Wait(kSettle);
    Start start{.prefs = Preferences::All()};
    Quit();
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
      const std::string name = fs::relative(entry.path(), Data());
      if (entry.is_regular_file() && name != ".lock" && name.find(".damaged") == name.npos)
        start.files[name] = engine::Files::Read(entry.path()).value();
    }
    return start;
  }

  // The files that one start left and the other did not, or left otherwise.
  // The caches are named after the stand-in server's address, and begin again without it.
  static std::vector<std::string> Differing(const Files& one, const Files& other, bool newServer) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : one) {
      if (newServer && IsCache(name)) continue;
      if (const auto found = other.find(name); found == other.end() || found->second != bytes)
        names.push_back(name);
    }
    for (const auto& [name, bytes] : other) {
      if (!one.contains(name) && !(newServer && IsCache(name))) names.push_back(name);
    }
    return names;
  }

  double time = 0;
};

TEST_F(DamagedFilesTest, EachDamagedFileCostsOnlyWhatItHeld) {
  Play();
  Restore();
  const Start whole = StartGame();
  const std::vector<std::string> files = StateFiles();
  ASSERT_THAT(files, Contains(Preferences::kPreviousFile));
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    const std::string path = Data() + "/" + name;
    Restore();
    const std::string bytes = engine::Files::Read(path).value();
    fs::remove(path);
    const Start without = StartGame();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty()) << "a missing file is no fault";
    const Start& expected = name == Preferences::kFile ? without : whole;

    for (const Damage damage : kEveryDamage) {
      SCOPED_TRACE(static_cast<int>(damage));
      const std::string damaged = Damaged(bytes, damage, name.size());
      if (damaged == bytes) continue;
      Restore();
      engine::Files::Save(path, damaged);
      Log::TakeLines();
      Start start = StartGame();
      EXPECT_EQ(start.prefs.Dump(), expected.prefs.Dump()) << "the coins and progress stay";
      Files others = expected.files;
      // The previous copy of the preferences follows the saves, which a refetch may add.
      for (const std::string& left : {name, std::string(Preferences::kPreviousFile)}) {
        start.files.erase(left);
        others.erase(left);
      }
      EXPECT_THAT(Differing(start.files, others, name == kServerPlace), testing::IsEmpty());
      if (const auto setAside = engine::Files::Read(path + ".damaged")) {
        EXPECT_EQ(setAside, damaged);
        EXPECT_THAT(Log::TakeLines(), Contains(HasSubstr(name + ".damaged")));
      }
      EXPECT_THAT(Log::TakeErrors(), testing::Each(HasSubstr(name))) << "only the damaged file is blamed";
    }
  }
}

}  // namespace
}  // namespace brisvane
