/*
 * Plays both places where other apps are promoted: the list that pays for an install, and the
 * video after a won level. The video tests first configure the host without ads, which
 * WinIntoInterstitial counts on, then win level 33 and look at the player and the music. The video
 * silences the music while it is up, and the ways out tried here must bring back what the player's
 * option says.
 */
#include "engine/storage/files.h"
#include "engine/video/video_player.h"
#include "frame/audio/audio_manager.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/storage/cplayer_prefs.h"
#include "liveops/rules/download_manager.h"
#include "liveops/rules/transfer_flow_ad_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_options.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

using Promotions = TransferFlowAdManager;

class PromotionsPlay : public BoardTest {
 protected:
  static constexpr int kFirstLevel = 11;

  // Wins a level whose clear page, with no ad at hand, shows a promoted app's video instead.
  void WinIntoInterstitial() {
    constexpr int kLevelWithInterstitial = 33;
    // As if the last interstitial was long ago, and with other luck.
    options.prefs.Set(PrefKeys::LAST_SHOW_INTERSTIAL_TIME, 0);
    // Each call moves the seed on, so a loop over this method can meet both of the video's styles.
    ++options.seed;
    LaunchAtLevel(kLevelWithInterstitial);
    EnterLevel();
    WaitForBoard();
    WinLevel();
    WaitToSee("CountDown/Seconds");
  }

  // Takes the first player found on the stage, so call it only while the video's page is up.
  static VideoPlayer& Video() { return *Stage::Root().AllBelow<VideoPlayer>().at(0); }
  static bool IsMusicMuted() { return AudioManager::Instance->BackgroundMusic().IsMute(); }
};

TEST_F(PromotionsPlay, AnOfferIsInstalledAndPaysOnce) {
  LaunchAtLevel(kFirstLevel);
  const int coins = CurrencyManager::DiamondCount();
  const size_t offers = Promotions::GetTrfRewardedAdContent().size();
  Tap("TrfAdEntry");
  Tap("InstallButton");
  WaitToSee("RewardButton");
  EXPECT_THAT(Sight().Find("TransFlowAdItem/Picture")->image, testing::HasSubstr("media/"));
  Shot("promotion_list");

  // A restart between the install and the claim: the install must have been saved.
  LaunchAtLevel(kFirstLevel);
  Tap("TrfAdEntry");
  Tap("RewardButton");
  Wait(3);
  // The list's counter still shows the old number; the 200 coins are looked for in the balance
  // once the list is closed.
  EXPECT_EQ(TextOf("TransFlowAdListDialog/CoinCounter/Count"), std::to_string(coins));
  Tap("TransFlowAdListDialog/CloseButton");
  WaitForNoDialog();
  EXPECT_EQ(CurrencyManager::DiamondCount(), coins + 200);

  Tap("TrfAdEntry");
  WaitToSee("InstallButton");
  EXPECT_FALSE(Sees("RewardButton"));
  EXPECT_EQ(Promotions::GetTrfRewardedAdContent().size(), offers - 1);
}

TEST_F(PromotionsPlay, AfterAWonLevelTheVideoPlaysInSilenceAndHoldsTheBackKeyWhileItCountsDown) {
  ConfigureHost(R"({"adsAvailable": false})");
  std::set<std::string> styles;
  // The style is left to luck, so levels are won until both have come up, within ten runs. A
  // repeated style leaves the set as it was.
  for (int run = 0; styles.size() < 2; ++run) {
    ASSERT_LT(run, 10) << "one style only";
    WinIntoInterstitial();
    Wait(1);
    // This early the key must do nothing: the checks below still need the video up and running.
    Back();
    EXPECT_TRUE(IsMusicMuted());
    EXPECT_GT(Video().Time(), 0.5);
    game->SetPaused(true);
    EXPECT_FALSE(Video().IsPlaying());
    game->SetPaused(false);
    EXPECT_TRUE(Video().IsPlaying());
    const std::string style = Video().GetNode().Parent()->Parent()->Name();
    Shot(style);
    styles.insert(style);
    if (styles.size() == 2) {
      // The store opens, and the video stays.
      Tap("InstallButton");
      EXPECT_TRUE(IsOpen("TrfInterstialAd1"));
    }

    Wait(3.5);
    EXPECT_FALSE(Sees("CloseButton"));
    WaitToSee("CloseButton");
    // While one style is known the back key closes the video; the run that brings the second
    // closes it by its button.
    styles.size() == 1 ? Back() : Tap("CloseButton");
    WaitUntil([] { return !IsOpen("TrfInterstialAd1"); }, "the video to go");
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre("LevelClearDialog"));
    Wait(0.5);
    EXPECT_FALSE(IsMusicMuted());
  }
  EXPECT_FALSE(CPlayerPrefs::GetString(Promotions::KEY_TRF_ADS_INTS_PKGS).empty());
}

TEST_F(PromotionsPlay, HoweverTheVideoGoesTheMusicFollowsThePlayersOption) {
  // Its video is damaged on disk and gone from the server.
  ConfigureHost(
      R"({"adsAvailable": false, "offers": [{"id": 1, "appId": 11, "pkg": "example.brisvane.pufferpost",
      "title": "Puffer Post", "link": "https://store.brisvane.example/pufferpost",
      "img": "media/puffer_post.png", "video": "media/gone.mp4"}]})");
  LaunchAtLevel(kFirstLevel);
  for (const bool isMusicOn : {true, false}) {
    // Each offer's local video is overwritten, so that a file is there but cannot be loaded.
    for (const AdContent& offer : Promotions::GetAdContents())
      Files::Save(DownloadManager::GetLocalFile(offer.video), "no film");
    GameOptions::Instance().SetIsBgMusicOn(isMusicOn);
    WinIntoInterstitial();
    EXPECT_FALSE(Video().IsLoaded());
    // Goes home without closing the video, so the mute must be undone on this way out too.
    SceneNavigator::GoHome("test");
    WaitForScene("Home");
    // With the option off the music must stay muted: simply unmuting on the way out would fail the
    // second round.
    EXPECT_EQ(IsMusicMuted(), !isMusicOn);
  }
}

}  // namespace
}  // namespace brisvane
