/*
 * Checks the way from an ad request to the host and back. VideoController and AppInterstialAd ask
 * the fake host to show or load ads, and HostSays plays the host's answers into the
 * AndroidAdBridge object. The tests then look at the calls the host received, the events on the
 * bus, the stored preferences, the music and the open dialogs. The bridge object has to exist
 * before the first message, so the fixture creates it.
 */
#include "commerce/rules/android_ad_bridge.h"
#include "commerce/rules/app_interstial_ad.h"
#include "commerce/rules/video_controller.h"
#include "frame/audio/audio_manager.h"
#include "frame/base/keep_alive.h"
#include "frame/dialogs/dialog_manager.h"
#include "home/rules/free_coins.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shows what the welcome gift was opened with.
struct GiftProbe : DialogBaseOf<FreeCoinsClamDialogContext> {
  DialogType GetDialogType() const override { return DialogType::FreeCoinsClamDialog; }
  using DialogBaseOf::Context;
};
// Registered so that the dialog content given in the wake test can name it.
REGISTER_COMPONENT(GiftProbe);

class AdsTest : public RulesTest {
 protected:
  AdsTest() {
    CreateKeepAliveObject("AndroidAdBridge");
    // Ads count as loaded unless a test says otherwise; without a loaded ad TryLookVideo gives
    // false and nothing is shown.
    host->answers["isAdLoadedWhenShow"] = true;
  }

  static void HostSays(const char* method, std::string text = {}) {
    Host::Send(AndroidAdBridge::kReceiverName, method, std::move(text));
    // Frames run after the message, so that its effects are there when the caller checks them.
    Frames();
  }
};

TEST_F(AdsTest, EachPlacementShowsItsViewAndRaisesItsOwnEvents) {
  const std::tuple<const char*, int, AppEventType> placements[] = {
      {"level_clear", 1, AppEventType::LevelClearLoaded},
      {"chapter_clear", 3, AppEventType::ChapterClearLoaded},
      {"free_coins", 4, AppEventType::FreeHintLoaded},
      {"lucky_spin", 5, AppEventType::LuckySpinLoaded},
      {"shopad", 6, AppEventType::ShopAdLoaded},
      {"objectupgrade", 7, AppEventType::ObjectUpgradeLoaded},
      {"shopclosefreecoins", 8, AppEventType::ShopCloseFreeCoinsLoaded}};
  for (const auto& [name, viewId, loaded] : placements) {
    // Each placement owns four neighbouring values of AppEventType, in the order loaded, rewarded,
    // closed, clicked. For view 4 they start at FreeHintLoaded. Putting a value between them would
    // break this.
    const auto event = [first = static_cast<int>(loaded)](int offset) {
      return AppEventType(first + offset);
    };
    BusRecorder bus{event(0), event(1), event(2), event(3)};
    EXPECT_TRUE(VideoController::TryLookVideo(name));
    EXPECT_THAT(FakeHost::TakeCalls("showAd"), ElementsAre(fmt::format("showAd({})", viewId)));
    // Five answers but four events: the failure adds nothing to what the recorder hears.
    for (const char* answer : {"OnAdLoaded", "OnAdRewarded", "OnAdClosed", "OnAdClicked", "OnAdFailure"}) {
      HostSays(answer, std::to_string(viewId));
    }
    EXPECT_THAT(bus.types, ElementsAre(event(0), event(1), event(2), event(3))) << name;
  }
  // One count for each of the seven placements, not just for the one named free_coins.
  EXPECT_EQ(CPlayerPrefs::GetInt("free_coins_video_cnt_new"), 7);
}

TEST_F(AdsTest, ClosingAnyVideoIsTimedAndReloadsItWhenTheHostWants) {
  // View 101 belongs to none of the placements above, yet its closing is timed too.
  HostSays("OnAdClosed", "101");
  EXPECT_EQ(CPlayerPrefs::GetInt("last_video_ad_show_time"), kStartTime);
  host->answers["isLoadAdOnVideoClose"] = true;
  HostSays("OnAdClosed", "4");
  // Only view 4 is loaded again; the earlier close of 101 came before the host asked for reloads.
  EXPECT_THAT(FakeHost::TakeCalls("loadAd"), ElementsAre("loadAd(4)"));
}

TEST_F(AdsTest, UnknownNamesStrayAnswersAndHostErrorsDoNothing) {
  EXPECT_FALSE(VideoController::TryLookVideo("unknown"));
  // A host that throws is taken as having no ad loaded, and the error does not reach the caller.
  host->handlers["isAdLoadedWhenShow"] = [](const HostArguments&) -> Json { throw HostError("no network"); };
  EXPECT_FALSE(VideoController::TryLookVideo("shopad"));
  EXPECT_THAT(FakeHost::TakeCalls("showAd"), IsEmpty());

  // An empty id, an id between the known 1 and 3, a number with text behind it and one too large
  // for an int. Reading "4x" as 4 would store a show time and fail the check below.
  for (const char* viewId : {"", "2", "4x", "99999999999"}) HostSays("OnAdClosed", viewId);
  EXPECT_FALSE(CPlayerPrefs::HasKey("last_video_ad_show_time"));
}

TEST_F(AdsTest, AnAdFreePlayerNeverMeetsAnInterstitial) {
  // The player who still gets ads comes first, which shows that the calls do reach the host when
  // nothing holds them back.
  for (const bool adFree : {false, true}) {
    host->answers["getRemoveAdsUnlocked"] = adFree;
    AppInterstialAd::LoadAd();
    EXPECT_EQ(FakeHost::TakeCalls("loadAd").empty(), adFree);
    AppInterstialAd::ShowAd();
    EXPECT_EQ(FakeHost::TakeCalls("showAd").empty(), adFree);
    EXPECT_EQ(AppInterstialAd::isAdLoadedWhenShow(), !adFree);
  }
}

TEST_F(AdsTest, TheMusicWaitsForAVideo) {
  CreateKeepAliveObject("AudioManager");
  AudioManager::Instance->PlayBackgroundMusic("Sound/WordBGM", 1, false);
  const AudioSource& music = AudioManager::Instance->BackgroundMusic().MainAudio();
  HostSays("OnVideoShown");
  EXPECT_FALSE(music.IsPlaying());
  HostSays("OnVideoClosed");
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AdsTest, WakingOpensTheWelcomeGiftOnceARun) {
  for (const char* name : {"AudioManager", "CacheManager", "SceneNavigator"}) CreateKeepAliveObject(name);
  // Stands in for the real dialog content, so that the probe can hand out the context the gift was
  // opened with.
  Content::Override("Dialogs/FreeCoinsClamDialog", R"({"use": "Pieces/Dialog", "GiftProbe": {}})");
  // Not due, due, and due again: the second due wake must leave the count at one dialog.
  for (const bool due : {false, true, true}) {
    host->answers["isShowWelcomReward"] = due;
    HostSays("OnInstantWakeInvoke");
    ASSERT_EQ(DialogManager::Dialogs().size(), due ? 1u : 0u);
  }
  const auto& gift = dynamic_cast<GiftProbe&>(*DialogManager::GetCurrentDialog()).Context();
  EXPECT_EQ(std::tie(gift.coins, gift.type), std::tuple(25, FreeCoinsType::Welcomback));
}

TEST_F(AdsTest, TheHostsNoticesArrive) {
  HostSays("OnKeywordCallback", "change");
  EXPECT_EQ(CPlayerPrefs::GetString("launcher_keyword"), "change");
  HostSays("OnReUpdate");
  // The notice makes the game ask the host for a setting once, with "True" as the last argument.
  EXPECT_THAT(FakeHost::TakeCalls("getConfigString"), ElementsAre(testing::EndsWith(R"("True"))")));
}

}  // namespace

}  // namespace brisvane
