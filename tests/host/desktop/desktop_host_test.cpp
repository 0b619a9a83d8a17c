/*
 * Starts the game on the desktop host and checks what that host supplies in place of a phone:
 * settings, prices, ads, promoted games and an analytics file. Most tests write settings, start
 * the game and then use the same platform interface and rules as the game itself. The last two
 * work on the analytics file directly, without starting the game.
 */
#include <filesystem>

#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/app_interstial_ad.h"
#include "commerce/rules/iap_strategy.h"
#include "commerce/rules/remote_analytics.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "frame/config/test_helper.h"
#include "frame/reg.h"
#include "frame/time/sync_data.h"
#include "host/desktop/analytics_file.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/operation_event_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "story/rules/game_data.h"
#include "support/commerce_test.h"
#include "support/loopback_server.h"

namespace brisvane {
namespace {

using DesktopHostTest = CommerceTest;

TEST_F(DesktopHostTest, SettingsAreLaidOverTheShippedOnesAndMistakesAreRefused) {
  // Named settings take effect, and those left out keep their values, as the high-level value of
  // 100 shows.
  ConfigureHost(R"({"serverTimeOffset": 5000, "remoteValues": {"evt_fb_lfz": 7}, "adsAvailable": false})");
  Start();
  Wait(0.1);
  EXPECT_NEAR(SyncData::GetServerTimestamp(), Clock::UnixNow() + 5000, 2);
  EXPECT_EQ(RemoteAnalytics::GetFBLevelFinishValue(), 7);
  EXPECT_EQ(RemoteAnalytics::GetFBHighLevelFinishValue(), 100);
  EXPECT_FALSE(AppHintRewardAd::ShopAd.IsLoadedWhenShow());
  EXPECT_FALSE(TestHelper::ShouldShowShopClose());
  EXPECT_TRUE(TestHelper::ShouldShowNewWordDice());

  // Cut-off JSON, a list where an object belongs, and an unknown key each stop the launch, so a
  // misspelt setting cannot pass unnoticed.
  for (const char* mistake : {"{", "[]", R"({"isHil": true})"}) {
    ConfigureHost(mistake);
    EXPECT_THROW(Launch(), std::runtime_error) << mistake;
  }
}

TEST_F(DesktopHostTest, EveryProductHasItsCataloguePrice) {
  for (const char* settings : {"{}", R"({"isHill": true})"}) {
    ConfigureHost(settings);
    Start();
    // The shop list and the guide offers may depend on how often they were seen. Counting a view
    // and a trigger at the end of each turn moves them on, so that nine turns meet more products
    // than one would.
    for (int turn = 0; turn < 9; ++turn) {
      std::vector<PayableUnit> units = IapStrategy::GetShopOrderList();
      units.insert(units.end(), {TestHelper::GetIAPGuideSkuInfo(), TestHelper::GetIAPBeginnerGuideSkuInfo(),
                                 OperationEventManager::GetBankSkuByBankCoins(),
                                 OperationEventManager::GetElephantBankSkuByBankCoins()});
      for (const PayableUnit& unit : units) {
        // The price text is a dollar sign followed by the unit's number, so 4.99 must read
        // "$4.99".
        EXPECT_EQ(Reg::PlatformAPI->GetSkuPrice(unit.Sku), fmt::format("${}", unit.Price)) << unit.Sku;
      }
      IapStrategy::RecordShopViewCount();
      IapStrategy::RecordIAPGuideTriggerTimes();
    }
  }
}

TEST_F(DesktopHostTest, AnInterstitialShowsOnceForEachLoadAndEndsByItself) {
  Start();
  EXPECT_FALSE(AppInterstialAd::isAdLoadedWhenShow());
  AppInterstialAd::LoadAd();
  AppInterstialAd::ShowAd();
  // The ad closes by itself at about three seconds, between this check and the next. Showing it
  // uses up the load, so another needs a new LoadAd.
  Wait(2.9);
  EXPECT_TRUE(SeesText("SIMULATED AD"));
  Wait(0.2);
  EXPECT_FALSE(SeesText("SIMULATED AD"));
  EXPECT_FALSE(AppInterstialAd::isAdLoadedWhenShow());
}

TEST_F(DesktopHostTest, PromotedGamesHaveVideosThatPlayAndInstallWhenOpened) {
  Start(11);
  TransferFlowAdManager::PreLoadInterstialAd();
  Wait(0.2);
  const std::vector<AdContent> offers = TransferFlowAdManager::GetAdContents();
  EXPECT_EQ(offers.size(), 3u);
  for (const AdContent& offer : offers) {
    Node& screen = Stage::Root().AddChild("Screen");
    screen.Add<Image>();
    EXPECT_TRUE(screen.Add<VideoPlayer>().Load(DownloadManager::GetLocalFile(offer.video)));
    // The click is recorded first, and the check after it shows that a click alone installs
    // nothing. Opening the link does, and the promotion then counts as installed too.
    TransferFlowAdManager::RecordTrfItemAdClicked(offer);
    EXPECT_FALSE(Reg::PlatformAPI->IsAppInstalled(offer.pkg));
    Reg::PlatformAPI->OpenInMarket(offer.link);
    Wait(0.1);
    EXPECT_TRUE(Reg::PlatformAPI->IsAppInstalled(offer.pkg));
    EXPECT_TRUE(TransferFlowAdManager::IsTrfAdInstalled(offer.pkg));
  }
}

TEST_F(DesktopHostTest, WithoutTheServerOrTheNetworkTheStoryPlaysOn) {
  // The address must be set before the start. It covers a server that refuses connections, and
  // switching the network off afterwards covers having no connection at all.
  options.launch.api = LoopbackServer::RefusingUrl();
  Start(5);
  Network::SetReachable(false);
  EnterLevel();
  WaitForBoard();
  WinLevel();
  WaitForDialog("LevelClearDialog");
  EXPECT_EQ(GameData::MaxPassedLevel, 5);
}

TEST_F(DesktopHostTest, TheAnalyticsFileStaysBoundedAcrossRuns) {
  const std::string path = folder.Path() + "/events";
  for (int run = 0; run < 4; ++run) {
    // Each run closes its file before the next opens it. Together they write at least 4 * 200 *
    // 1000 = 800000 bytes.
    AnalyticsFile file(path);
    for (int event = 0; event < 200; ++event) file.Add(std::string(1000, 'x'));
  }
  for (const std::string& name : {path, path + ".1"}) {
    // Asking for the size of a missing file throws, so this also proves that a second file was
    // begun.
    EXPECT_LE(std::filesystem::file_size(name), AnalyticsFile::kMaxBytes);
  }
}

TEST_F(DesktopHostTest, AnEventAfterADamagedAnalyticsFileIsALineOfItsOwn) {
  const std::string path = folder.Path() + "/events";
  // Neither text ends in a line break, so an event simply appended would run into the damage.
  for (const std::string& damage : {std::string(R"({"event": "cut)"), std::string("\x8f\x01 noise\n\x02")}) {
    Files::Save(path, damage);
    AnalyticsFile(path).Add(Json::Object({{"event", "next"}}));
    const std::string text = Files::Read(path).value();
    EXPECT_TRUE(text.starts_with(damage));
    // The search starts before the closing line break and finds the one ahead of the last line. In
    // "ab\\n{}\\n" it starts at position 4, finds 2 and reads from 3.
    EXPECT_EQ(Json::Parse(text.substr(text.rfind('\n', text.size() - 2) + 1)),
              Json::Object({{"event", "next"}}));
  }
}

}  // namespace
}  // namespace brisvane
