/*
 * Runs three tests on media that are damaged in the local cache after being fetched whole. Each
 * test keeps the good bytes in an Originals map from file path to contents, overwrites the files
 * through Spoil, then opens the screen that reads them. ExpectFetchedAgain waits for the good
 * bytes to return and checks the copy set aside under ".damaged" and the log. The round repeats
 * for each kind of damage, so Spoil must run before the screen opens and the originals must be
 * taken before the first Spoil.
 */
#include <filesystem>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "frame/storage/pref_keys.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "liveops/rules/web_image_cache_manager.h"
#include "play/saving/damage.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Promotions = TransferFlowAdManager;
using Originals = std::map<std::string, std::string>;

// Media are read long after start-up, when their screen shows. Each damaged one must be set aside at
// that moment, with a line in the log, and fetched again for the screen to show it.
class LateFilesTest : public BoardTest {
 protected:
  // Both promotion tests count on this level: home shows the promotion entry there, and a win can
  // lead to a promotion video.
  static constexpr int kLevelWithInterstitial = 33;

  // The cached files of these addresses, fetched whole.
  Originals Fetch(const std::vector<std::string>& addresses) {
    for (const std::string& address : addresses) DownloadManager::DownloadFile(address);
    // The files must all have arrived before the loop below reads them, as value() throws where a
    // read gave nothing.
    WaitUntil([&] { return std::ranges::all_of(addresses, DownloadManager::IsFileExit); }, "the media");
    Originals originals;
    for (const std::string& address : addresses) {
      const std::string file = DownloadManager::GetLocalFile(address);
      // Keyed by file, so two offers sharing one address give a single entry.
      originals[file] = Files::Read(file).value();
    }
    return originals;
  }

  static void Spoil(const Originals& originals, Damage damage) {
    for (const auto& [file, bytes] : originals) {
      // A copy left from the previous round would otherwise pass for one made in this round.
      std::filesystem::remove(file + ".damaged");
      // The third argument is the length of the path, not of the contents. It is the same on every
      // call for a file, so ExpectFetchedAgain can work out the very same damaged bytes.
      Files::Save(file, Damaged(bytes, damage, file.size()));
    }
    // Empties the log, so that the lines checked later come from after the damage.
    Log::TakeLines();
  }

  void ExpectFetchedAgain(const Originals& originals, Damage damage) {
    WaitUntil(
        [&] {
          // A file that is missing, still damaged or half written differs from its original, so
          // the wait goes on.
          return std::ranges::all_of(originals,
                                     [](const auto& file) { return Files::Read(file.first) == file.second; });
        },
        "the damaged media to be fetched again");
    const std::vector<std::string> lines = Log::TakeLines();
    for (const auto& [file, bytes] : originals) {
      // The bytes set aside must be the damaged ones, unchanged.
      EXPECT_EQ(Files::Read(file + ".damaged"), Damaged(bytes, damage, file.size()));
      EXPECT_THAT(lines, Contains(HasSubstr(file + ".damaged")));
    }
    // The damage is to be noted as a plain log line, never as an error.
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
  }

  // The member pointer picks the field, so one helper serves both pictures and videos.
  static std::vector<std::string> AddressesOf(std::string AdContent::*member) {
    std::vector<std::string> addresses;
    for (const AdContent& offer : Promotions::GetTrfRewardedAdContent()) addresses.push_back(offer.*member);
    return addresses;
  }
};

TEST_F(LateFilesTest, ADamagedPromotionPictureIsFetchedAgainWhenTheListShowsIt) {
  LaunchAtLevel(kLevelWithInterstitial);
  const Originals pictures = Fetch(AddressesOf(&AdContent::img));
  ASSERT_FALSE(pictures.empty());
  for (const Damage damage : kEveryDamage) {
    SCOPED_TRACE(static_cast<int>(damage));
    Spoil(pictures, damage);
    Tap("TrfAdEntry");
    ExpectFetchedAgain(pictures, damage);
    EXPECT_THAT(Sight().Find("TransFlowAdItem/Picture")->image, HasSubstr("media/"));
    // The list has to close, so that the next round's tap opens it anew and reads the files again.
    Tap("TransFlowAdListDialog/CloseButton");
    WaitForNoDialog();
  }
}

TEST_F(LateFilesTest, ADamagedPromotionVideoIsFetchedAgainWhenItIsToPlay) {
  // With no ads on offer from the host, the test counts on a promotion video after the win.
  ConfigureHost(R"({"adsAvailable": false})");
  LaunchAtLevel(kLevelWithInterstitial);
  const Originals videos = Fetch(AddressesOf(&AdContent::video));
  ASSERT_FALSE(videos.empty());
  for (const Damage damage : kEveryDamage) {
    SCOPED_TRACE(static_cast<int>(damage));
    Spoil(videos, damage);
    // As if the last interstitial was long ago.
    options.prefs.Set(PrefKeys::LAST_SHOW_INTERSTIAL_TIME, 0);
    // A fresh launch each round takes up the preference set above and starts the level over.
    LaunchAtLevel(kLevelWithInterstitial);
    EnterLevel();
    WaitForBoard();
    WinLevel();
    WaitToSee("CountDown/Seconds");
    const auto& video = *Stage::Root().AllBelow<VideoPlayer>().at(0);
    WaitUntil([&] { return video.IsPlaying(); }, "the video to play");
    // Only the chosen offer's video was read, and only it is set aside.
    Originals chosen;
    for (const auto& [file, bytes] : videos) {
      if (Files::Exists(file + ".damaged")) chosen.emplace(file, bytes);
    }
    // An empty map would let ExpectFetchedAgain pass without checking a single file.
    ASSERT_EQ(chosen.size(), 1u);
    ExpectFetchedAgain(chosen, damage);
  }
}

TEST_F(LateFilesTest, ADamagedPictureOfAPlayerIsFetchedAgainWhenTheMatchShowsIt) {
  constexpr int kWheelLevel = 27;
  // Serves twice: the first call fills the cache with heads, and later ones make a new launch read
  // the spoiled files.
  const auto meetRobot = [this] {
    LaunchAtLevel(kWheelLevel);
    Tap("WheelEventEntry");
    Tap("WheelInfoDialog/PlayButton");
    WaitForScene("WheelGame");
  };
  meetRobot();
  Originals heads;
  for (const auto& entry :
       std::filesystem::directory_iterator(DataFolder::PathOf(WebImageCacheManager::CacheDirectory))) {
    heads[entry.path()] = Files::Read(entry.path()).value();
  }
  ASSERT_FALSE(heads.empty());
  for (const Damage damage : kEveryDamage) {
    SCOPED_TRACE(static_cast<int>(damage));
    Spoil(heads, damage);
    meetRobot();
    // Only the heads of this match were read.
    Originals shown;
    for (const auto& [file, bytes] : heads) {
      if (Files::Exists(file + ".damaged")) shown.emplace(file, bytes);
    }
    ASSERT_FALSE(shown.empty());
    ExpectFetchedAgain(shown, damage);
  }
}

}  // namespace
}  // namespace brisvane
