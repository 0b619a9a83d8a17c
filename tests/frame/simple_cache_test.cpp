#include "frame/net/simple_cache.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace brisvane {
namespace {

using namespace std::string_literals;

class SimpleCacheTest : public EngineTest {
 protected:
  static SimpleCache& Cache() { return SimpleCache::Instance(); }
  static std::string PathOf(const std::string& file) { return DataFolder::PathOf("HttpCache/" + file); }
};

TEST_F(SimpleCacheTest, KeepsItsFilesInTheFixedFormAcrossRuns) {
  Clock::UseVirtual(1);
  Cache().SaveCache("k", "text", 1);
  EXPECT_EQ(Files::Read(PathOf("dic")), "\2\1\0\0\0\6caches\2\1\0\0\0\1k\4\0\0\0\0\0\0\0\x40"s);
  EXPECT_EQ(Files::Read(PathOf("aw==")), "text\n");
  Restart();
  Clock::Skip(1.9);
  EXPECT_EQ(Cache().ReadCache("k"), "text\n");
  Clock::Skip(0.2);
  EXPECT_EQ(Cache().ReadCache("k"), std::nullopt);
  Cache().SaveCache("k", "");
  EXPECT_EQ(Cache().ReadCache("k"), "text\n");
}

TEST_F(SimpleCacheTest, AFullCacheDropsWhatExpiresFirst) {
  for (size_t key = 0; key <= SimpleCache::MAX_CACHE_FILE; ++key) {
    Cache().SaveCache(std::to_string(key), "x", key == 5 || key == 7 ? 10 : 20);
  }
  EXPECT_TRUE(Cache().ReadCache("5"));
  Cache().SaveCache("one more", "x");
  EXPECT_FALSE(Cache().ClearCache("5"));
  EXPECT_FALSE(Files::Exists(PathOf("NQ==")));
  EXPECT_TRUE(Cache().ClearCache("7"));
}

TEST_F(SimpleCacheTest, ABrokenIndexIsAnEmptyCacheAndAFailedSaveRenewsNothing) {
  Cache().SaveCache("k", "old");
  Restart();
  Files::Save(PathOf("dic"), Files::Read(PathOf("dic"))->substr(0, 20));
  EXPECT_EQ(Cache().ReadCache("k"), std::nullopt);

  Files::BeforeSaveStep([](Files::SaveStep) { throw std::runtime_error("disk full"); });
  Cache().SaveCache("k", "new");
  EXPECT_FALSE(Cache().IsSaved());
  EXPECT_EQ(Cache().ReadCache("k"), std::nullopt);
}

}  // namespace
}  // namespace brisvane
