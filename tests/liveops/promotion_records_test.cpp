/*
 * These tests follow an app offer from the host's list through click, install and claimed reward,
 * and check when entries and interstitials may show. The fixture feeds the offers and the switches
 * in as host answers, and the records in between are kept by the manager's static functions.
 * Installs arrive as a message to the bridge object, as they would from the Android side.
 */
#include "commerce/rules/android_ad_bridge.h"
#include "engine/storage/files.h"
#include "frame/storage/cplayer_prefs.h"
#include "liveops/live_ops_test.h"
#include "liveops/promotion/trans_flow_ad_item.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

using Promotions = TransferFlowAdManager;

class PromotionRecordsTest : public LiveOpsTest {
 protected:
  // The host's answers have to be in place before GetAdContents reads the offers. The switches
  // name the home entry and the interstitial but not the shop, and level 11 is enough for an entry
  // where level 10 is not.
  PromotionRecordsTest() {
    host->answers["getTransferFlowAds"] = Promotions::GetTestData();
    host->answers["getConfigString"] = R"({"trf_ad": {"home_entry": 1, "interstial": 1}})";
    Stage::Root().AddChild("Bridge").Add<AndroidAdBridge>();
    GameData::CurrentLevel = 11;
    offers = Promotions::GetAdContents();
  }

  // Earlier calls are thrown away first, so the result holds only the events that this install
  // sent.
  static std::vector<std::string> Install(const AdContent& offer) {
    FakeHost::TakeCalls();
    Host::Send(AndroidAdBridge::kReceiverName, "OnNewPkgInstalled", offer.pkg);
    Frames();
    return FakeHost::TakeCalls("sendEvents");
  }

  Promotions::Offers offers;
};

TEST_F(PromotionRecordsTest, EntriesNeedTheLevelTheSwitchAndOffers) {
  EXPECT_TRUE(Promotions::IsHomeEntryShowTrfAd());
  EXPECT_FALSE(Promotions::IsShopEntryShowTrfAd());
  GameData::CurrentLevel = 10;
  EXPECT_FALSE(Promotions::IsHomeEntryShowTrfAd());
  GameData::CurrentLevel = 11;
  host->answers["getTransferFlowAds"] = "{offers";
  EXPECT_FALSE(Promotions::IsHomeEntryShowTrfAd());
}

TEST_F(PromotionRecordsTest, AnInstallIsCreditedToThePlaceClickedLast) {
  // Without a click beforehand, an install sends no event and is not recorded as ours.
  EXPECT_THAT(Install(offers[0]), testing::IsEmpty());
  EXPECT_FALSE(Promotions::IsTrfAdInstalled(offers[0].pkg));

  for (const AdContent& offer : {offers[0], offers[1]}) Promotions::RecordTrfItemAdClicked(offer);
  Clock::Skip(100);
  for (const AdContent& offer : {offers[0], offers[1]}) Promotions::RecordTrfIntsAdClicked(offer);
  Clock::Skip(100);
  // The first offer is clicked as item at 0, as interstitial at 100 and as item again at 200, so
  // the item gets the credit. The second stops at 100, so the interstitial does.
  Promotions::RecordTrfItemAdClicked(offers[0]);
  EXPECT_THAT(Install(offers[0]), testing::ElementsAre(R"(sendEvents("trf_ad","item_install","1_1"))"));
  EXPECT_THAT(Install(offers[1]), testing::ElementsAre(R"(sendEvents("trf_ad","ints_install","2_2"))"));
  EXPECT_TRUE(Promotions::GetTrfRewardedAdContent()[1].isInstalledByTrf);
}

TEST_F(PromotionRecordsTest, AClaimIsRecordedWhateverTheRecordHeld) {
  // The unreadable record must not block a claim. The two claimed offers drop out of the list,
  // which leaves ids 2 and 4.
  CPlayerPrefs::SetString(Promotions::KEY_TRF_ADS_LIST_PKGS, "{torn");
  for (const AdContent& offer : {offers[0], offers[2]}) Promotions::RecordTrfAdRewardClaimed(offer.pkg);
  EXPECT_THAT(Promotions::GetTrfRewardedAdContent(),
              testing::ElementsAre(testing::Field(&AdContent::id, 2), testing::Field(&AdContent::id, 4)));
}

TEST_F(PromotionRecordsTest, AnAppListedTwicePaysOnce) {
  AdContent offer = offers[0];
  offer.isInstalledByTrf = true;
  int payments = 0;
  // Two rows show the same app and each is tapped twice. Four taps give one payment, and both rows
  // still hide themselves.
  for (int row = 0; row < 2; ++row) {
    const auto item = Instantiate<TransFlowAdItem>("Evt/TransFlowAdItem");
    item->SetContent(offer, [&](const std::string&) { ++payments; });
    for (int tap = 0; tap < 2; ++tap) item->Find<Button>("RewardButton")->clicked.Emit();
    EXPECT_FALSE(item->IsActive());
  }
  EXPECT_EQ(payments, 1);
  EXPECT_TRUE(Promotions::IsTrfAdRewarded(offer.pkg));
}

TEST_F(PromotionRecordsTest, AnInterstitialNeedsItsVideoAndAnAppNotYetInstalled) {
  EXPECT_FALSE(Promotions::GetLoadedInterstialAd());
  // Only the third offer's video exists locally, so that offer is chosen over those before it. Its
  // content is not looked at here.
  Files::Save(DownloadManager::GetLocalFile(offers[2].video), "film");
  EXPECT_EQ(Promotions::GetLoadedInterstialAd()->id, 3);
  host->answers["isAppInstalled"] = true;
  EXPECT_FALSE(Promotions::GetLoadedInterstialAd());
}

}  // namespace
}  // namespace brisvane
