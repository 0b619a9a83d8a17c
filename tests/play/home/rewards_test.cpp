/*
 * Plays the login calendar, the free coins, the welcome gift, the lucky wheel, the extra words and
 * the mail banner, and checks balance, preferences and what the host is told. CoinsFrom reads the
 * balance before an action and again once no dialog is open, so it suits actions after which the
 * dialogs go by themselves. Wheel tests enter the board, call OpenWheel and then, to choose the
 * prize, StopOn, which needs the wheel's dialog to be open. The last test uses no fixture and
 * checks the odds alone.
 */
#include "commerce/rules/app_hint_reward_ad.h"
#include "commerce/rules/user_strategy.h"
#include "crossword/wheel/operating_zone.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/cplayer_prefs.h"
#include "home/rewards/sign_in_reward.h"
#include "home/rules/lucky_spin.h"
#include "story/rules/currency_manager.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

class RewardsPlay : public BoardTest {
 protected:
  // A test that configures the host again and still checks what it was told repeats
  // `userBehaviorLog`, as the welcome gift's does.
  RewardsPlay() { ConfigureHost(R"({"userBehaviorLog": true})"); }

  void EnterBoard() {
    LaunchAtLevel(11);
    EnterLevel();
    WaitForBoard();
  }

  void EnterBoardAfterASpin() {
    // Marks the first spin as used. That one gives a hint for free and would hide the prize StopOn
    // arranges.
    options.prefs.Set(UserStrategy::PREF_KEY_LUCKY_SPINNED, 1);
    EnterBoard();
  }

  // A few misses bring the board's wheel.
  void OpenWheel() {
    // Starts from as many tiles as the answer has letters and reorders them until GameData knows
    // no such word. After the last order next_permutation goes round to the first, so the loop
    // relies on at least one order being no word.
    std::string miss = Tiles().substr(0, BoardState()["answer"].AsString().size());
    while (GameData::ContainsWord(miss)) std::ranges::next_permutation(miss);
    // Guesses at most 8 times and stops as soon as the wheel's button shows.
    for (int tries = 0; tries < 8 && !Sees("LuckySpinButton"); ++tries) {
      Guess(miss);
      Wait(3);
    }
    Tap("LuckySpinButton");
    Wait(1);
  }

  // Taps the turning wheel with the chance that draws `wanted`, from where it turns or from `wheelAngle`.
  void StopOn(LuckySpinResult wanted, bool isVideoReady, std::optional<float> wheelAngle = {}) {
    // The video has to be loaded before the draw, because the same roll can mean another prize
    // when no video is ready.
    if (isVideoReady) {
      AppHintRewardAd::LuckySpin.LoadAd();
      WaitUntil([] { return AppHintRewardAd::LuckySpin.IsLoadedWhenShow(); }, "the video");
    }
    // Tries seeds from 0 upwards until one's first roll gives `wanted`. The prize must have a
    // share of the odds: without a video one of the six has none, and a search for it would not
    // end.
    uint64_t seed = 0;
    while (LuckySpinResultOf(Random(seed).Range(0, 100), isVideoReady) != wanted) ++seed;
    WaitUntil([] { return CanTap("LuckySpinDialog/SpinButton"); }, "the wheel");
    if (wheelAngle) Wheel().SetRotation(*wheelAngle);
    // Seeded last, directly before the tap, so that the tap's first draw is the roll found above.
    // A wait or another draw in between could use it up.
    Random::Shared() = Random(seed);
    game->Tap("LuckySpinDialog/SpinButton");
  }

  static Node& Wheel() { return *DialogManager::GetCurrentDialog()->Find<Node>("Wheel"); }

  // Letters that hints have shown in the answer row.
  static size_t HintsShown() {
    // Hints stand in the row as lower-case letters, which sets them apart from the player's own.
    return std::ranges::count_if(Row(), [](char cell) { return std::islower(cell); });
  }

  // Waits for the login calendar, leaving whatever home shows before it.
  void OpenCalendar() {
    // The condition also acts: if the calendar is open but another dialog is the current one, it
    // presses Back and looks again. While the calendar is not open, nothing is closed.
    WaitUntil(
        [&] {
          if (IsOpen("LandingRewardDialog") &&
              DialogManager::GetCurrentDialog()->GetDialogType() != DialogType::LandingRewardDialog)
            Back();
          return CanTap("ReceiveButton");
        },
        "the calendar");
    Wait(0.6);
  }

  // What the balance has gained once the dialogs have gone.
  int CoinsFrom(const Action& act) {
    const int before = CurrencyManager::DiamondCount();
    act();
    WaitForNoDialog();
    return CurrencyManager::DiamondCount() - before;
  }
};

// Seven daily visits pay 45, 60, two bombs, 80, 100, 120 and three bombs, and the eighth starts
// over at 45. A relaunch on the same day pays nothing. After a gap of two days the gift is 45
// again, not the 60 of a second day.
TEST_F(RewardsPlay, TheLoginRewardRunsAWeekAndStartsAgainAfterAGap) {
  struct Visit {
    int daysLater, coins, bombs;
    // The button that leaves the calendar, or null for the Back key. The reward is due whichever
    // is used. On the visit without a calendar it is not read.
    const char* leaveBy;
  };
  LaunchAtLevel(11);
  for (const Visit visit : {Visit{1, 45, 0, "ReceiveButton"},
                            {1, 60, 0, "LandingRewardDialog/CloseButton"},
                            {1, 0, 2, "ReceiveButton"},
                            {1, 80, 0, nullptr},
                            {1, 100, 0, "ReceiveButton"},
                            {1, 120, 0, "LandingRewardDialog/CloseButton"},
                            {1, 0, 3, nullptr},
                            {1, 45, 0, "ReceiveButton"},
                            {0, 0, 0, nullptr},
                            {2, 45, 0, "ReceiveButton"}}) {
    game->SkipClock(visit.daysLater * kDay);
    const int coins = CurrencyManager::DiamondCount();
    const int bombs = CurrencyManager::GetFreeBombCount();
    Launch();
    WaitForScene("Home");
    if (visit.daysLater > 0) {
      OpenCalendar();
      if (visit.coins == 80) Shot("login_reward");
      visit.leaveBy ? Tap(visit.leaveBy) : Back();
      // A gift of bombs leaves one more thing to close than coins do.
      if (visit.bombs > 0) Back();
    }
    Wait(3);
    EXPECT_FALSE(IsOpen("LandingRewardDialog"));
    EXPECT_EQ(CurrencyManager::DiamondCount() - coins, visit.coins);
    EXPECT_EQ(CurrencyManager::GetFreeBombCount() - bombs, visit.bombs);
  }
  // The default of 1 differs from the 2 expected, so a value that was never stored would fail
  // here.
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 1), 2);
}

// 0 and 8 lie just outside the days 1 to 7. Both are taken as day 1: 45 coins, "1" in the calls to
// the host, and day 2 stored for the next visit.
TEST_F(RewardsPlay, AStoredDayOutsideTheWeekGivesTheFirstDaysGift) {
  for (const int stored : {0, 8}) {
    options.prefs.Set(PrefKeys::LANDING_REWARD_COUNT, stored);
    LaunchAtLevel(11);
    game->SkipClock(kDay);
    Launch();
    OpenCalendar();
    EXPECT_EQ(CoinsFrom([&] { Tap("ReceiveButton"); }), 45);
    ExpectToldHost({R"("sign_in","show","1")", R"("sign_in_show_1")", R"("sign_in","reward","1")",
                    R"("sign_in_reward_1")"});
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LANDING_REWARD_COUNT), 2);
  }
}

TEST_F(RewardsPlay, TheFreeCoinsVideoIsExplainedOnceAndPaysEvenOnBack) {
  EnterBoard();
  Tap("FreeCoinsButton");
  WaitForDialog("FreeCoinsDialog");
  Wait(0.6);
  Shot("free_coins_guide");
  ExpectToldHost({R"("Play_freehint_firstguide_show")"});
  // The first tap must leave the flag true and the second false, so the guide is switched off when
  // the claim begins. Since the default is true, only the second pass proves that the toggle is
  // stored.
  for (const bool isShownAgain : {true, false}) {
    Tap("FreeCoinsDialog/Toggle");
    EXPECT_EQ(CPlayerPrefs::GetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW, true), isShownAgain);
  }
  Tap("AffirmButton");
  WaitForDialog("FreeCoinsClamDialog");
  Wait(0.6);
  Shot("free_coins_claim");
  // Back on the claim still pays the 25 coins, though the host hears of a close and not of a
  // collect.
  EXPECT_EQ(CoinsFrom([&] { Back(); }), 25);
  ExpectToldHost({R"("Play_freehint_firstguide_watch")", R"("Play_freehint_popup_show")",
                  R"("Play_freehint_popup_close")"});
  EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IS_CLUE_FREE_COIN_SHOW, true));
}

TEST_F(RewardsPlay, TheWelcomeBackGiftComesOnceARun) {
  ConfigureHost(R"({"userBehaviorLog": true, "welcomeReward": true})");
  LaunchAtLevel(11);
  WaitForDialog("FreeCoinsClamDialog");
  Wait(0.6);
  Shot("welcome_back");
  EXPECT_EQ(TextOf("FreeCoinsClamDialog/Title"), "REWARD");
  EXPECT_EQ(TextOf("FreeCoinsClamDialog/Message"), "Congratulations!");
  EXPECT_EQ(TextOf("FreeCoinsClamDialog/Amount"), "+25");
  EXPECT_EQ(CoinsFrom([&] { Tap("ClamButton"); }), 25);
  ExpectToldHost({R"("Play_freehint_popup_collect")"});
  // Into a level and home again without a relaunch, which must not bring the gift a second time.
  EnterLevel();
  Back();
  WaitForScene("Home");
  Wait(1);
  EXPECT_FALSE(IsOpen("FreeCoinsClamDialog"));
}

// No seed is set here: the first spin has to land on Prize4, the hint, whatever is drawn. The
// claim goes through the same SpinButton, now labelled CLAIM; it pays no coins and adds one letter
// to the row.
TEST_F(RewardsPlay, TheFirstSpinGivesAHintForFree) {
  EnterBoard();
  OpenWheel();
  Shot("lucky_spin");
  Tap("LuckySpinDialog/SpinButton");
  WaitToSee("Result/Prize4");
  Wait(1.2);
  Shot("lucky_spin_result");
  ExpectToldHost({R"("lucky_spin_panel","show")", R"("lucky_spin_panel","result","hint")",
                  R"("Play_luckspin_taptostop")"});
  EXPECT_EQ(TextOf("SpinButton/Label"), "CLAIM");
  const size_t hints = HintsShown();
  EXPECT_EQ(CoinsFrom([&] { Tap("LuckySpinDialog/SpinButton"); }), 0);
  Wait(1);
  EXPECT_EQ(HintsShown(), hints + 1);
  ExpectToldHost({R"("Play_luckspin_hint_claim")"});
  EXPECT_FALSE(UserStrategy::IsFirstLuckySpin());
}

// With no video to offer, the pack's 20 coins are claimed on the wheel's own button, and no
// AdRewardDialog comes between.
TEST_F(RewardsPlay, WithoutAVideoAPackIsPaidOnTheWheel) {
  ConfigureHost(R"({"userBehaviorLog": true, "adsAvailable": false})");
  EnterBoardAfterASpin();
  OpenWheel();
  StopOn(LuckySpinResult::DiamondPackB, false);
  WaitToSee("Result/Prize1");
  EXPECT_EQ(TextOf("Result/Prize1/Amount"), "20");
  EXPECT_EQ(CoinsFrom([&] { Tap("LuckySpinDialog/SpinButton"); }), 20);
}

// The 60-coin wedge lies a little before a full turn. Tapped just past it, the wheel goes round once
// more to reach it: it never turns back.
TEST_F(RewardsPlay, TheWheelOnlyEverTurnsForwardOntoItsResult) {
  ConfigureHost(R"({"adsAvailable": false})");
  EnterBoardAfterASpin();
  OpenWheel();
  float angle = 340;
  StopOn(LuckySpinResult::DiamondPackD, false, angle);
  for (int frame = 0; frame < 5 * 60; ++frame) {
    // The turn since the last frame, brought into the range from 0 to 360. Passing the top is
    // harmless: 350 to 5 gives -345 + 360 = 15. A step back becomes almost a full turn: 350 to 349
    // gives -1 + 360 = 359, which breaks the limit of 180.
    const float turned = Wheel().Rotation() - angle - 360 * std::floor((Wheel().Rotation() - angle) / 360);
    ASSERT_LT(turned, 180) << "from " << angle << " to " << Wheel().Rotation();
    angle = Wheel().Rotation();
    game->Frame();
  }
  EXPECT_TRUE(Sees("Result/Prize3"));
}

// Pack A is left by Back and pays its plain 10, although the button offers six times that. Pack B
// is worth 20 and pays 60 once its video has been watched.
TEST_F(RewardsPlay, WithAVideoAPackIsOfferedAgainAndPaidOnceHoweverItIsLeft) {
  struct Leave {
    LuckySpinResult pack;
    bool byBackKey;
    int coins;
  };
  for (const Leave leave :
       {Leave{LuckySpinResult::DiamondPackA, true, 10}, Leave{LuckySpinResult::DiamondPackB, false, 60}}) {
    EnterBoardAfterASpin();
    OpenWheel();
    StopOn(leave.pack, true);
    WaitForDialog("AdRewardDialog");
    EXPECT_FALSE(IsOpen("LuckySpinDialog"));
    Wait(1);
    if (leave.byBackKey) {
      Shot("ad_reward");
      EXPECT_EQ(TextOf("WatchAdButton/Label"), "GET X6");
      EXPECT_EQ(TextOf("AdRewardDialog/Amount"), "10");
    }
    EXPECT_EQ(CoinsFrom([&] { leave.byBackKey ? Back() : Tap("WatchAdButton"); }), leave.coins);
    ExpectToldHost({R"("Play_luckspin_coinspopup_show")", leave.byBackKey
                                                              ? R"("Play_luckspin_coinspopup_close")"
                                                              : R"("Play_luckspin_coinspopup_btn_click")"});
  }
}

// The host is told of the claim in both cases, but only the video watched to its end adds a letter
// to the row.
TEST_F(RewardsPlay, TheVideoHintNeedsTheWholeVideo) {
  for (const bool isSkipped : {true, false}) {
    EnterBoardAfterASpin();
    OpenWheel();
    StopOn(LuckySpinResult::WatchAdToHint, true);
    WaitToSee("Result/Prize5");
    const size_t hints = HintsShown();
    Tap("LuckySpinDialog/SpinButton");
    EXPECT_TRUE(IsOpen("LuckySpinDialog")) << "until the video closes";
    if (isSkipped) Tap("AdPlacard/SkipButton");
    WaitForNoDialog();
    Wait(1);
    EXPECT_EQ(HintsShown(), hints + (isSkipped ? 0 : 1));
    ExpectToldHost({R"("lucky_spin_panel","result","adhint")", R"("Play_luckspin_adhint_claim")"});
  }
}

TEST_F(RewardsPlay, ClosingTheTurningWheelGivesNothing) {
  EnterBoard();
  OpenWheel();
  EXPECT_EQ(CoinsFrom([&] { Tap("LuckySpinDialog/CloseButton"); }), 0);
  ExpectToldHost({R"("lucky_spin_panel","close")", R"("Play_luckspin_close")"});
  // A turn that was abandoned does not use up the free first spin.
  EXPECT_TRUE(UserStrategy::IsFirstLuckySpin());
}

TEST_F(RewardsPlay, AnEmptyListOfExtraWordsSaysSo) {
  EnterBoard();
  Tap("ExtraButton");
  Tap("ExtraWordsButton");
  WaitForDialog("ExtraWordsDialog");
  EXPECT_TRUE(SeesText("No extra words yet"));
  EXPECT_FALSE(Sees("ExtraWordRow"));
}

TEST_F(RewardsPlay, TheElephantListsTheExtraWords) {
  EnterBoard();
  // Entered directly for the level being played, so the list has a word without one being spelt on
  // the tiles.
  ExtraWordsManager::AddExtraWord("SPOON", GameData::CurrentLevel);
  Tap("ExtraButton");
  Tap("ExtraWordsButton");
  WaitToSee("ExtraWordRow/Text");
  EXPECT_FALSE(SeesText("No extra words yet"));
  Wait(1);
  Shot("extra_words");
  // This button closes the list, and the host is told of a close.
  Tap("ExtraWordsDialog/CollectButton");
  Wait(1);
  EXPECT_FALSE(IsOpen("ExtraWordsDialog"));
  ExpectToldHost({R"("extra_panel","close")"});
}

TEST_F(RewardsPlay, InTheCrosswordTheElephantListsItsOwnExtraWords) {
  // CAT and TEA cross; ACT is a word too.
  constexpr char kLevel[] = R"({"levels": [{}, {"id": 2, "letters": "ACET", "numX": 3, "numY": 3, "answers": [
    {"posX": 0, "posY": 0, "word": "CAT", "dir": "H"}, {"posX": 2, "posY": 0, "word": "TEA", "dir": "V"}]}]})";
  LaunchAtLevel(25);
  Quit();
  Content::Override("CrossLevels/chapter_01", kLevel);
  // Starts on the entry with id 2; the one before it in `levels` is empty.
  options.prefs.Set("crossch_current_level", 2);
  LaunchAtLevel(25);
  // Goes into the main game's list, to show that the crossword's list does not borrow from it.
  ExtraWordsManager::AddExtraWord("SPOON", GameData::CurrentLevel);
  Tap("CrossChallengeButton");
  WaitForScene("CrossChallenge");
  Wait(0.7);
  // The letter boxes' positions in the order A, C, T, so that one drag across them spells the
  // word.
  std::vector<Vec2> act;
  for (const auto& box :
       Stage::Root().Find<CrossChallenge::OperatingZone>("Wheel")->GetLetterBoxesWithWord("ACT"))
    act.push_back(PixelOf(box));
  Drag(act);
  Wait(1);
  Tap("ExtraButton");
  Tap("ExtraWordsButton");
  WaitToSee("ExtraWordRow/Text");
  EXPECT_TRUE(SeesText("ACT"));
  EXPECT_FALSE(SeesText("SPOON"));
}

TEST_F(RewardsPlay, TheSignInBannerTakesOnlyASoundAddress) {
  // With a stored count of 3 the banner reads COMPLETE and its form takes an address.
  options.prefs.Set(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 3);
  LaunchAtLevel(11);
  const auto banner = Instantiate<SignInReward>("Rewards/SignInReward");
  banner->Init();
  Tap("Banner/DropButton");
  EXPECT_EQ(TextOf("DropButton/Progress"), "COMPLETE");
  // No dot follows the @, so the form refuses it and IS_ENTER_MAIL stays false. The address with
  // an ending, tried next, is stored as typed.
  banner->Find<TextField>("Mail")->SetText("otis@cell");
  Tap("Form/SendButton");
  EXPECT_TRUE(SeesText("Email format is incorrect。"));
  Wait(0.5);
  Shot("sign_in_mail");
  EXPECT_FALSE(CPlayerPrefs::GetBool(PrefKeys::IS_ENTER_MAIL));
  banner->Find<TextField>("Mail")->SetText("otis@cell.example");
  Tap("Form/SendButton");
  EXPECT_EQ(CPlayerPrefs::GetString(PrefKeys::LANDING_FOURTH_MAIL), "otis@cell.example");
}

// Takes each roll from 0 to 99 once, so the counts are percentages. With a video they are 30 + 20
// + 5 + 5 + 5 + 35 = 100. Without one the last prize's 35 pass to the first: 65 + 20 + 5 + 5 + 5 +
// 0 = 100.
TEST(LuckySpinOdds, AHundredRollsGiveEachPrizeItsShare) {
  for (const bool isVideoReady : {true, false}) {
    std::array<int, 6> shares{};
    for (int roll = 0; roll < 100; ++roll) ++shares[static_cast<int>(LuckySpinResultOf(roll, isVideoReady))];
    EXPECT_THAT(shares, testing::ElementsAre(isVideoReady ? 30 : 65, 20, 5, 5, 5, isVideoReady ? 35 : 0));
  }
}

}  // namespace
}  // namespace brisvane
