#include "frame/storage/cache_util.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/storage/file_util.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

struct Note {
  std::string text;
  static constexpr const char* kStoredName = "Note";
  void StoredMembers(auto& member) { member("text", text); }
};

struct Memo : Note {
  static constexpr const char* kStoredName = "Memo";
};

using StoresTest = EngineTest;

TEST_F(StoresTest, FlagsAndCounters) {
  EXPECT_TRUE(CPlayerPrefs::GetBool("flag", true));
  EXPECT_FALSE(CPlayerPrefs::HasKey("flag"));
  CPlayerPrefs::AddInt("flag");
  EXPECT_TRUE(CPlayerPrefs::GetBool("flag"));
  CPlayerPrefs::AddInt("flag");
  EXPECT_FALSE(CPlayerPrefs::GetBool("flag", true));
  CPlayerPrefs::AddInt("flag", INT32_MAX);
  EXPECT_EQ(CPlayerPrefs::GetInt("flag"), INT32_MAX);

  EXPECT_TRUE(CPlayerPrefs::IsFirstTimePlay());
  CPlayerPrefs::SetFirstTimePlay(false);
  EXPECT_FALSE(CPlayerPrefs::IsFirstTimePlay());
  EXPECT_TRUE(Files::Exists(DataFolder::PathOf(Preferences::kFile)));
}

TEST_F(StoresTest, AnAbsentOrBrokenDateIsTheDefaultOrNow) {
  const DateTime date(2024, 2, 29, 8, 30, 5);
  CPlayerPrefs::SetDateTime("when", date);
  EXPECT_EQ(CPlayerPrefs::GetDateTime("when", DateTime()), date);
  CPlayerPrefs::SetDateTime("when", std::nullopt);
  EXPECT_EQ(CPlayerPrefs::GetDateTime("when"), DateTime::Now());
  CPlayerPrefs::SetString("when", "yesterday");
  EXPECT_EQ(CPlayerPrefs::GetDateTime("when", DateTime()), DateTime());
}

TEST_F(StoresTest, InterstitialsWaitLongerThanTheInterval) {
  EXPECT_TRUE(CPlayerPrefs::IsOverInterstialInterval());
  CPlayerPrefs::RecordInterstialShowTime();
  Clock::Skip(60);
  EXPECT_FALSE(CPlayerPrefs::IsOverInterstialInterval());
  Clock::Skip(1);
  EXPECT_TRUE(CPlayerPrefs::IsOverInterstialInterval());
}

TEST_F(StoresTest, ARecordReplacesTheWholeFile) {
  EXPECT_FALSE(CacheUtil::Load<Note>("notes/note"));
  EXPECT_TRUE(CacheUtil::Save(Note{std::string(500, 'x')}, "notes/note"));
  EXPECT_TRUE(CacheUtil::Save(Note{"short"}, "notes/note"));
  EXPECT_EQ(Files::Read(CacheUtil::GetPath("notes/note")), Serialize(Note{"short"}));
  EXPECT_EQ(CacheUtil::Load<Note>("notes/note").value().text, "short");

  EXPECT_FALSE(CacheUtil::Save(Note(), "notes/note/below a file"));
  ExpectError("Save cache file failed : ");
  CacheUtil::Clear("notes/note");
  EXPECT_FALSE(CacheUtil::Load<Note>("notes/note"));
}

TEST_F(StoresTest, AnUnreadableRecordIsLoggedOnceAndSetAside) {
  CacheUtil::Save(Note{"kept"}, "note");
  EXPECT_FALSE(CacheUtil::Load<Memo>("note"));
  ExpectError("Cache failed: " + CacheUtil::GetPath("note") + " => ");
  EXPECT_FALSE(CacheUtil::Load<Memo>("note"));
  EXPECT_EQ(CacheUtil::Load<Note>("note.damaged").value().text, "kept");
}

TEST_F(StoresTest, TextFilesCarryAByteOrderMark) {
  const std::string path = DataFolder::PathOf("texts/history");
  std::string data = "stale";
  EXPECT_FALSE(FileUtil::LoadString(path, data));
  EXPECT_EQ(data, "");
  EXPECT_TRUE(FileUtil::SaveString(path, "xyz"));
  EXPECT_TRUE(FileUtil::LoadBin(path, data));
  EXPECT_EQ(data, "\xEF\xBB\xBFxyz");
  EXPECT_TRUE(FileUtil::LoadString(path, data));
  EXPECT_EQ(data, "xyz");

  EXPECT_FALSE(FileUtil::LoadString(DataFolder::PathOf("texts"), data));
  ExpectError("Load file '");
  EXPECT_FALSE(FileUtil::SaveString(path + "/below a file", ""));
  ExpectError("Save file '");
}

}  // namespace
}  // namespace brisvane
