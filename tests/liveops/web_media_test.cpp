/*
 * These tests check how web pictures and media files are fetched, cached on disk and shared
 * between those who ask. A loopback server gives the answers and counts the requests, while the
 * widgets' callbacks fill reports with one flag per outcome. Comparing the two shows when a
 * request was joined, answered from the cache or made again.
 */
#include <filesystem>

#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "liveops/live_ops_test.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/web_image_cache_manager.h"
#include "liveops/toolkit/web_image.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The CRC-32 that closes a PNG chunk.
uint32_t ChunkChecksum(std::string_view bytes) {
  uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    // Without the cast, a byte above 0x7f would be sign-extended where char is signed and would
    // spoil the upper bits of the sum.
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xedb88320 : 0);
  }
  return ~crc;
}

class WebMediaTest : public LiveOpsTest {
 protected:
  WebMediaTest() { server.Answer(png); }

  Handle<WebRawImage> Ask(const std::string& address) {
    const Handle<WebRawImage> image = Build(R"({"WebRawImage": {"picture": ""}})")->Get<WebRawImage>();
    image->SetWebSprite(address, [this](bool shown) { reports.push_back(shown); });
    return image;
  }

  // Members are set up in the order they are declared, so server has to stay above url, which is
  // built from its address.
  LoopbackServer server;
  const std::string png = *Files::Read(Content::FilePath("Art/icons/coin.png"));
  const std::string url = server.Url() + "coin.png";
  std::vector<bool> reports;
};

TEST_F(WebMediaTest, APictureIsFetchedOnceForAllWidgetsAndAllRuns) {
  const auto first = Ask(url);
  const auto distracted = Ask(url);
  // This widget is gone before its picture arrives, and the next lines turn another one to an
  // empty address. Neither may be given the picture, and the download must still serve the rest.
  Ask(url)->GetNode().Destroy();
  const auto sprite = Build(R"({"size": [64, 10], "WebImage": {"aspectFitWidth": true}})")->Get<WebImage>();
  sprite->SetWebSprite(url);
  distracted->SetWebSprite("");
  Frames(3);
  EXPECT_TRUE(first->GetPicture());
  EXPECT_FALSE(distracted->GetPicture());
  // The width of 64 is kept and the height follows the picture's shape, from 10 to 64.
  EXPECT_EQ(sprite->GetNode().Size(), Vec2(64, 64));

  // After the restart the picture has to come from the file on disk, so the server has still seen
  // one request.
  RestartToolkit();
  const auto later = Ask(url);
  Frames(3);
  EXPECT_TRUE(later->GetPicture());
  EXPECT_EQ(server.TakeRequests().size(), 1u);
}

TEST_F(WebMediaTest, AskingAgainRetriesAFailureAndConfirmsASuccess) {
  // A sound header that claims more pixels than any screen needs.
  std::string huge = png;
  // In a PNG, bytes 16 to 23 hold width and height, high byte first, here 0x4000 = 16384 each. The
  // length 8 is passed because the text contains zero bytes.
  huge.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8));
  // The sum covers the chunk's type and data, 4 + 13 = 17 bytes from offset 12, and is stored
  // right after them at 29. With a wrong sum, the picture could be refused for that instead of its
  // size.
  const uint32_t crc = ChunkChecksum(std::string_view(huge).substr(12, 17));
  for (int byte = 0; byte < 4; ++byte) huge[29 + byte] = static_cast<char>(crc >> (24 - 8 * byte));
  server.Answer("gone", 404);
  const auto image = Ask(url);
  // Each round first lets the previous request finish, then asks again. The 404, the text and the
  // huge picture give three failures, the first png a success. The last round finds the picture
  // loaded and reports true at once, so five reports need four requests.
  for (const std::string& answer : {std::string("no picture"), huge, png, png}) {
    Frames(3);
    server.Answer(answer);
    image->SetWebSprite(url);
  }
  EXPECT_THAT(reports, ElementsAre(false, false, false, true, true));
  EXPECT_EQ(server.TakeRequests().size(), 4u);
}

TEST_F(WebMediaTest, AWidgetThatAsksAgainAsItHearsOfAFailureStartsAFreshDownload) {
  server.Answer("gone", 404);
  const Handle<WebRawImage> image = Build(R"({"WebRawImage": {"picture": ""}})")->Get<WebRawImage>();
  image->SetWebSprite(url, [&](bool shown) {
    reports.push_back(shown);
    if (reports.size() > 1) return;
    server.Answer(png);
    // This call comes from inside the failure report, so the failed download must no longer be
    // joined by then. It passes no callback, and the outcome still reaches the first one.
    image->SetWebSprite(url);
  });
  Frames(6);
  EXPECT_THAT(reports, ElementsAre(false, true));
  EXPECT_EQ(server.TakeRequests().size(), 2u);
}

TEST_F(WebMediaTest, ADownloadThatStallsFailsAtItsTimeLimit) {
  server.Stall();
  Http::SetPatience(0);
  Ask(url);
  Wait(9.9);
  EXPECT_THAT(reports, testing::IsEmpty());
  Wait(0.2);
  EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(WebMediaTest, NoFileButACachedOneIsReadAndADamagedOneIsFetchedAgain) {
  // A file address is reported as failed and is not read, although the file exists. That is the
  // false in the reports.
  Ask("file:///" + Content::FilePath("Art/icons/coin.png"));
  const std::string file = WebImageCacheManager::GetCachePath(url);
  // The bad cache file is moved aside and replaced by one fresh download, so both contents can be
  // read afterwards.
  Files::Save(file, "damaged");
  const auto image = Ask(url);
  Frames(3);
  EXPECT_THAT(reports, ElementsAre(false, true));
  EXPECT_TRUE(image->GetPicture());
  EXPECT_EQ(Files::Read(file), png);
  EXPECT_EQ(Files::Read(file + ".damaged"), "damaged");
  EXPECT_EQ(server.TakeRequests().size(), 1u);
}

TEST_F(WebMediaTest, NoAddressSteersACachedFileOutOfTheDataFolder) {
  std::set<std::string> files;
  for (const std::string& address :
       {std::string("http://a/????x~~~.mp4"), std::string("http://a/b.x/../../up"),
        std::string("http://a/b.\\..\\c"), "http://a/b." + std::string(400, 'x'),
        "http://a/" + std::string(900, '?') + ".png?size=2"}) {
    const fs::path file = DownloadManager::GetLocalFile(address);
    // Dots, slashes and backslashes in an address must not change the folder, and overlong names
    // and endings are kept within the lengths below. The set shows that the five addresses still
    // get five different files.
    EXPECT_EQ(file.parent_path(), DataFolder::Path());
    EXPECT_THAT(file.filename().string(),
                testing::MatchesRegex(R"(nwvdad_[A-Za-z0-9+=_]{1,200}(\.[a-z0-9]{1,8})?)"));
    EXPECT_TRUE(files.insert(file).second);
  }
}

TEST_F(WebMediaTest, MediaDownloadsShareATransferAndKeepQuietAboutFailure) {
  const auto fetch = [&] {
    DownloadManager::DownloadFile(url, [&](bool isFresh) { reports.push_back(isFresh); });
  };
  // The failed download calls nobody. The next two calls share one transfer and both hear true,
  // and the last finds the file and hears false at once: three reports, two requests.
  server.Answer("", 500);
  fetch();
  Frames(2);
  server.Answer(png);
  fetch();
  fetch();
  Frames(2);
  fetch();
  EXPECT_THAT(reports, ElementsAre(true, true, false));
  EXPECT_EQ(server.TakeRequests().size(), 2u);
  EXPECT_EQ(Files::Read(DownloadManager::GetLocalFile(url)), png);
}

TEST_F(WebMediaTest, TheOldestMediaMakeRoom) {
  const auto address = [](int age) { return fmt::format("http://a/{}.png", age); };
  for (int age = 0; age < 22; ++age) {
    const std::string file = DownloadManager::GetLocalFile(address(age));
    Files::Save(file, "old");
    // A higher age means an older file, by one hour each. Asking for one more download removes the
    // two oldest of the 22, ages 20 and 21, before any frame has run.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(age + 1));
  }
  DownloadManager::DownloadFile(url);
  for (int age = 0; age < 22; ++age) EXPECT_EQ(DownloadManager::IsFileExit(address(age)), age < 20) << age;
}

}  // namespace
}  // namespace brisvane
