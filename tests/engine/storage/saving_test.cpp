/*
 * Checks that saved data survives a kill or an error at any step of a save, and that preferences
 * and the data folder recover or refuse as they should. A hook called before each save step lets a
 * test throw there, count, or kill a forked copy of the process. The parent then looks at what is
 * on disk. The hook stays set until it is replaced, so tests clear it with nullptr before they go
 * on to normal saves.
 */
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SaveStep = Files::SaveStep;
using testing::HasSubstr;
using testing::Optional;

// The place of Rename matters to the tests: a break at any step up to it leaves the old content,
// and a break at SyncFolder comes after the new content is in place.
constexpr SaveStep kSteps[] = {SaveStep::MakeFolder,   SaveStep::Create, SaveStep::Write,     SaveStep::Sync,
                               SaveStep::KeepPrevious, SaveStep::Rename, SaveStep::SyncFolder};

class SavingTest : public EngineTest {
 protected:
  static void FailAt(SaveStep failing) {
    // The step is captured by value because the hook outlives this call.
    Files::BeforeSaveStep([failing](SaveStep step) {
      if (step == failing) throw std::runtime_error("disk full");
    });
  }

  // Runs `save` in a copy of this process, which is killed just before the step.
  static void KillAt(SaveStep fatal, const Action& save) {
    // The child has its own copy of memory but shares the disk, so its files are all that the
    // parent sees of it. Only the calling thread exists in the child.
    const pid_t child = fork();
    if (child == 0) {
      Files::BeforeSaveStep([fatal](SaveStep step) {
        // SIGKILL cannot be caught: no destructor, handler or flush runs, much as when the system
        // ends an app.
        if (step == fatal) raise(SIGKILL);
      });
      save();
      // Reached only if the fatal step never came. It leaves without the exit handlers inherited
      // from the parent, and the check below then fails because no signal ended the child.
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
  }

  static void SaveCoins(int coins) {
    Preferences::SetInt("coins", coins);
    Preferences::Flush();
  }
};

TEST_F(SavingTest, AFileKeepsItsOldContentUntilTheNewIsWhole) {
  const std::string path = DataFolder::PathOf("slots/level");
  for (const SaveStep step : kSteps) {
    const std::string expected = step == SaveStep::SyncFolder ? "new" : "the old one";
    Files::Save(path, "the old one");
    KillAt(step, [&] { Files::Save(path, "new"); });
    EXPECT_EQ(Files::Read(path), expected);

    FailAt(step);
    EXPECT_THROW(Files::Save(path, "new"), std::runtime_error);
    EXPECT_EQ(Files::Read(path), expected);
    // Asked only after the thrown error, since a killed process has no chance to remove its
    // unfinished file.
    EXPECT_FALSE(Files::Exists(path + ".saving"));
    Files::BeforeSaveStep(nullptr);
  }
}

// Asked from a thread that has not skipped syncing, the saves go to the writer's thread.
TEST_F(SavingTest, SavesLeftToTheWriterKeepTheirOrderAndTellTheirFailures) {
  constexpr int kSaves = 30;
  const std::string path = DataFolder::PathOf("records/note");
  std::vector<std::string> failures;
  // The temporary thread is joined at once, so all the saves have been asked for before the first
  // read, though they need not be on disk yet.
  std::jthread([&] {
    for (int save = 1; save <= kSaves; ++save) {
      EXPECT_TRUE(Files::SaveSoon(path, std::to_string(save),
                                  [](const std::exception& failure) { ADD_FAILURE() << failure.what(); }));
    }
    // `path` is itself a file, so no folder can be made in its place and this save has to fail.
    Files::SaveSoon(path + "/below a file", "",
                    [&](const std::exception& failure) { failures.emplace_back(failure.what()); });
  }).join();
  EXPECT_EQ(Files::Read(path), std::to_string(kSaves)) << "a read finds the last save asked";
  Files::Settle();
  EXPECT_EQ(Files::Read(path), std::to_string(kSaves)) << "and so does the disk once it is made";
  EXPECT_FALSE(Files::Exists(path + ".saving"));
  // Counted after Settle, when the writer has no saves left and the one failure must have been
  // told.
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(SavingTest, PreferencesSurviveAKillOrAFailureAtAnyStep) {
  for (const SaveStep step : kSteps) {
    SaveCoins(1);
    KillAt(step, [] { SaveCoins(2); });
    // Drops what is held in memory; otherwise the 1 set by the parent would hide what the killed
    // child left on disk.
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), step == SaveStep::SyncFolder ? 2 : 1);

    FailAt(step);
    SaveCoins(3);
    // Unlike Files::Save, a flush logs the failure and does not throw, and the value stays waiting
    // to be saved.
    ExpectError("disk full");
    // Cleared before the restart, so that the second try can succeed.
    Files::BeforeSaveStep(nullptr);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3) << "the next flush tries again";
  }
}

TEST_F(SavingTest, PreferencesKeepTheirKindsAcrossRuns) {
  Preferences::SetInt("int", -7);
  Preferences::SetFloat("whole float", 2);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetString("text", "12");
  Preferences::SetString("gone", "\"é\n");
  Preferences::DeleteKey("gone");
  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetFloat("whole float"), 2);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_EQ(Preferences::GetString("text"), "12");
  // A text that looks like a number is still a text, so asking for an int gives the default, 5 and
  // not 12.
  EXPECT_EQ(Preferences::GetInt("text", 5), 5);
  EXPECT_EQ(Preferences::All().Size(), 4u);
}

TEST_F(SavingTest, PausingFlushesButOnlyChanges) {
  int saves = 0;
  // Each completed save passes Rename once, so this counts saves.
  Files::BeforeSaveStep([&saves](SaveStep step) { saves += step == SaveStep::Rename; });
  Preferences::SetInt("coins", 1);
  App::SetPaused(true);
  EXPECT_EQ(saves, 1);
  // Removing an absent key or setting the value already held changes nothing, so the flush has
  // nothing to write.
  Preferences::DeleteKey("absent");
  SaveCoins(1);
  EXPECT_EQ(saves, 1);
  Files::BeforeSaveStep(nullptr);
}

// Each round saves 2 over 1, which makes 1 the previous copy. The damage is done after the restart
// but before the first read, which is when it is noticed. The second damaged file gets another
// name, so the first is not overwritten.
TEST_F(SavingTest, DamagedPreferencesAreSetAsideForThePreviousCopy) {
  const std::string path = DataFolder::PathOf(Preferences::kFile);
  SaveCoins(1);
  for (const auto& [damage, place] : {std::pair{R"({"coins": 2)", ".damaged"}, {"", ".damaged2"}}) {
    SaveCoins(2);
    Restart();
    Files::Save(path, damage);
    EXPECT_EQ(Preferences::GetInt("coins"), 1);
    ExpectError("Cannot read the preferences");
    EXPECT_EQ(Files::Read(path + place), damage);
    // Puts a good file holding 1 back, to become the next round's previous copy.
    Preferences::Flush();
  }
}

TEST_F(SavingTest, AFolderThatIsTakenOrUnwritableIsRefused) {
  const std::string folder = DataFolder::Path();
  EXPECT_THAT(DataFolder::Open(folder), Optional(HasSubstr("already running")));
  // A plain file where a folder is needed makes the path below it impossible to create.
  Files::Save(folder + "/file", "");
  EXPECT_THAT(DataFolder::Open(folder + "/file/data"), Optional(HasSubstr("Cannot write")));
  // A refused folder leaves the current one in use.
  EXPECT_EQ(DataFolder::Path(), folder);
}

}  // namespace
}  // namespace engine
