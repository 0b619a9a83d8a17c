/*
 * Plays the daily challenge, its tutorial, the side story and the daily streak in the running
 * game, and checks coins, dialogs, scenes and calls to the host. The fixture holds the shared
 * steps: Choose goes from home into a mode, and WinChallengeLevel and HearTheCaptain wait for the
 * dialogs that follow. Preferences go into `options.prefs` before the launch that should find
 * them. Coins are compared with a balance read right after launch, so no test relies on a starting
 * amount.
 */
#include <fmt/ranges.h>

#include <set>

#include "frame/scenes/scene_navigator.h"
#include "frame/storage/pref_keys.h"
#include "home/rules/reward_data.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

class PlayModesTest : public BoardTest {
 protected:
  static int Coins() { return CurrencyManager::DiamondCount(); }

  // Waits for home first, so it can follow a Back or a button that is still on its way there.
  // `mode` names a button behind ChallengeButton, such as "DailyButton".
  void Choose(std::string_view mode) {
    WaitForScene("Home");
    Tap("ChallengeButton");
    Tap(mode);
  }

  // A returning player on the challenge's sixth day, at home; gives their coins.
  int LaunchOnTheSixthDay() {
    options.prefs.Set(PrefKeys::CHALLENGE_CURRENT_DAY, 6);
    LaunchAtLevel(31);
    return Coins();
  }

  // Returns once the scene has changed; a test that reads the board itself waits for that
  // separately.
  void EnterTheChallenge() {
    Choose("DailyButton");
    WaitForScene("DailyChallenge");
  }

  // Leaves the win dialog open. The caller decides how to leave it, by ContinueButton or by Back.
  void WinChallengeLevel() {
    WinLevel();
    WaitForDialog("ChallengeWinDialog");
  }

  // Taps through two lines of talk, giving each 5 seconds, and then waits until the dialog is
  // closed, so that the caller's next tap or check meets the scene without it.
  void HearTheCaptain() {
    WaitForDialog("CaptainSayingDialog");
    for (int line = 0; line < 2; ++line) {
      Wait(5);
      Tap("CaptainSayingDialog/NextButton");
    }
    WaitUntil([] { return !IsOpen("CaptainSayingDialog"); }, "the captain to leave");
  }

  // The dialog's shop opens above it and gives way to it again.
  void VisitTheShop(const std::string& dialog) {
    Tap(dialog + "/ShopButton");
    WaitForDialog("ShopDialog");
    Wait(0.7);
    Tap("ShopDialog/CloseButton");
    // Both halves count: a closed shop alone does not show that the dialog beneath it takes taps
    // again.
    WaitUntil([&] { return !IsOpen("ShopDialog") && CanTap(dialog + "/ShopButton"); }, dialog);
  }

  // At each shape of screen, the tutorial's tip covers none of the board.
  void ExpectTheTipClearOfTheBoard() {
    // Kept to be put back at the end, as the test goes on playing in the window it started with.
    const Vec2 size = Screen::WindowSize();
    for (const Vec2 shape : {Vec2(411, 960), Vec2(540, 960), Vec2(720, 960)}) {
      Screen::Resize(shape);
      Wait(0.1);
      const Rect tip = Sight().Find("GuideTutorialDialog/Tip")->pixels;
      for (const char* part :
           {"NavBar/PauseButton", "AnswerRow", "CenterPoint/Tile", "SubmitButton", "SubmitInfo"})
        EXPECT_TRUE(tip.Intersection(Sight().Find(part)->pixels).IsEmpty()) << part << " " << shape.x;
    }
    Screen::Resize(size);
  }

  // The pause comes before each letter, to give the tip for that letter time to appear. Nothing is
  // submitted here: "CAT" takes at least 4.5 seconds and leaves SubmitButton to the caller.
  void SpellAsShown(std::string_view word) {
    for (const char letter : word) {
      Wait(1.5);
      TapTile(letter);
    }
  }
};

// The first win is left before its coins have flown and still pays 4. Two more wins and the day's
// reward bring the gain to 20 + 240 + 60 = 320, the first 4 included, since `before` is read only
// once.
TEST_F(PlayModesTest, AChallengeDayPaysEachRewardOnceAndClosesUntilTomorrow) {
  const int before = LaunchOnTheSixthDay();
  EnterTheChallenge();
  Shot("challenge_scene");
  WinChallengeLevel();
  Back();  // Before the coins fly.
  WaitForScene("Home");
  EXPECT_EQ(Coins(), before + 4);

  EnterTheChallenge();
  // The day's second win has the ordinary title; the third, which completes the day, has its own.
  for (const char* title : {"WIN", "CHALLENCE CLEAR!"}) {
    WinChallengeLevel();
    Wait(3);
    EXPECT_EQ(TextOf("TitleText"), title);
    Shot("challenge_win");
    VisitTheShop("ChallengeWinDialog");
    Tap("ChallengeWinDialog/ContinueButton");
  }
  WaitForDialog("ChallengeRewardDialog");
  Wait(4);
  Shot("challenge_reward");
  EXPECT_EQ(Coins(), before + 20 + 240 + 60);
  VisitTheShop("ChallengeRewardDialog");
  Tap("ChallengeRewardDialog/HomeButton");

  // The clock has not moved on, so the day is still done: choosing the challenge brings its reward
  // dialog back, Continue leads to Synopsis instead, and the gain stays at 320.
  Choose("DailyButton");
  WaitForDialog("ChallengeRewardDialog");
  Tap("ChallengeRewardDialog/ContinueButton");
  WaitForScene("Synopsis");
  EXPECT_EQ(Coins(), before + 20 + 240 + 60);
}

// Back takes the place of a button on the reward dialog, and the gain must be the same 320 as when
// the coins are watched. The two seconds at home leave time for a late second payment to show.
TEST_F(PlayModesTest, LeavingTheDaysRewardAtOncePaysItOnce) {
  const int before = LaunchOnTheSixthDay();
  EnterTheChallenge();
  for (int level = 1; level <= 3; ++level) {
    WinChallengeLevel();
    Tap("ChallengeWinDialog/ContinueButton");
  }
  WaitForDialog("ChallengeRewardDialog");
  Back();  // Before the coins fly.
  WaitForScene("Home");
  Wait(2);
  EXPECT_EQ(Coins(), before + 20 + 240 + 60);
}

TEST_F(PlayModesTest, TheChallengeTellsTheHostWhereThePlayerIsOnPause) {
  LaunchAtLevel(31);
  EnterTheChallenge();
  // The result is dropped on purpose. Reading the count also resets it, so this clears what
  // launching and entering have reported; the next reads then see 1 for the pause and 0 for the
  // resume.
  CountHostCalls("recordCurrentStatus");
  game->SetPaused(true);
  Wait(0.1);
  EXPECT_EQ(CountHostCalls("recordCurrentStatus"), 1);
  game->SetPaused(false);
  Wait(0.1);
  EXPECT_EQ(CountHostCalls("recordCurrentStatus"), 0);
}

// Back does not end the lesson: after "CA" the tip still asks for the third letter. A new launch
// starts the word again, so CAT is spelt in full, this time without the opening talk.
TEST_F(PlayModesTest, TheChallengesTutorialSurvivesBeingLeftMidway) {
  // Tests that do not store this 0 play the challenge with no tutorial.
  options.prefs.Set(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, 0);
  LaunchAtLevel(31);
  Choose("DailyButton");
  HearTheCaptain();
  WaitUntil([] { return SeesText("Tap the first letter"); }, "the first tip");
  ExpectTheTipClearOfTheBoard();
  SpellAsShown("CA");
  Back();
  Wait(1);
  EXPECT_TRUE(SeesText("Tap the third letter"));

  Launch();
  EnterTheChallenge();
  for (const char* word : {"CAT", "GEM"}) {
    SpellAsShown(word);
    Tap("SubmitButton");
    HearTheCaptain();
  }
  WinChallengeLevel();
}

// The row is empty again on entry, so a word half spelt starts again from its first letter: resumed at
// its third, the lesson would end on a Submit that one letter cannot press.
TEST_F(PlayModesTest, TheChallengesTutorialLeftMidwayStartsItsWordAgainInTheSameRun) {
  options.prefs.Set(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, 0);
  LaunchAtLevel(31);
  Choose("DailyButton");
  HearTheCaptain();
  SpellAsShown("CA");
  // Goes through the navigator because Back would keep the lesson open, and does not relaunch, so
  // whatever the run holds in memory is still there on the second entry.
  SceneNavigator::GoHome("test");
  EnterTheChallenge();
  WaitUntil([] { return SeesText("Tap the first letter"); }, "the first tip again");
  SpellAsShown("CAT");
  Tap("SubmitButton");
  HearTheCaptain();
  // CAT is done; this is the first letter of the lesson's next word.
  EXPECT_TRUE(SeesText("Tap the first letter"));
}

// Measured twice, during the opening talk and during the talk after CAT is submitted. The window
// is restored after each round, as the tutorial is then played on.
TEST_F(PlayModesTest, TheCaptainSpeaksClearOfWhatTheChallengesTutorialShows) {
  const auto expectClear = [this] {
    const Vec2 size = Screen::WindowSize();
    for (const Vec2 shape : {Vec2(540, 960), Vec2(450, 1050), Vec2(768, 1024)}) {
      Screen::Resize(shape);
      Wait(0.1);
      const Rect bubble = Sight().Find("CaptainSayingDialog/Bubble")->pixels;
      for (const char* part : {"AnswerRow", "CenterPoint/Tile", "SubmitButton", "SubmitInfo"})
        EXPECT_TRUE(bubble.Intersection(Sight().Find(part)->pixels).IsEmpty()) << part << " " << shape.x;
    }
    Screen::Resize(size);
  };
  options.prefs.Set(PrefKeys::IS_ALL_CHALLENGE_GUIDES_COMPLETED, 0);
  LaunchAtLevel(31);
  Choose("DailyButton");
  WaitForDialog("CaptainSayingDialog");
  Wait(2);
  expectClear();
  Shot("challenge_captain");
  HearTheCaptain();
  SpellAsShown("CAT");
  Tap("SubmitButton");
  WaitForDialog("CaptainSayingDialog");
  Wait(2);
  expectClear();
  HearTheCaptain();
}

// Puts the backdrop's name for each of three modes into a set. Two modes sharing a picture would
// leave fewer than 3 entries, and the failure message lists those found.
TEST_F(PlayModesTest, EachModeIsPlayedInASettingOfItsOwn) {
  // The board's own backdrop, seen or not: a tutorial may cover it.
  const auto setting = [] {
    return Stage::Root().Find<Image>("Board/Background/NormalBg")->GetPicture()->Name();
  };
  std::set<std::string> settings;
  LaunchAtLevel(31);
  EnterLevel();
  WaitForBoard();
  settings.insert(setting());
  // Each mode gets a new launch, which brings the player back home, where Choose begins.
  LaunchAtLevel(31);
  EnterTheChallenge();
  WaitForBoard();
  settings.insert(setting());
  LaunchAtLevel(31);
  Choose("SideStoryButton");
  WaitForScene("SideStory");
  Wait(6);
  WaitForBoard();
  settings.insert(setting());
  EXPECT_EQ(settings.size(), 3) << fmt::format("{}", fmt::join(settings, ", "));
}

// The six levels form two parts, 1 to 3 and 4 to 6. Level 1's backdrop is remembered and level 4's
// must differ from it.
TEST_F(PlayModesTest, TheSideStoryRunsFromItsFirstDramaToItsEnding) {
  LaunchAtLevel(31);
  Choose("SideStoryButton");
  WaitForScene("SideStory");
  // Leaving during the opening costs nothing: entered again, the story still stands at level 1, as
  // the loop's first check demands.
  Back();
  Choose("SideStoryButton");
  WaitForScene("SideStory");
  std::string partOne;
  for (int level = 1; level <= 6; ++level) {
    // These two levels open a part, and a drama plays before their board can be used.
    if (level == 1 || level == 4) Wait(6);
    EXPECT_EQ(GameData::SideStoryCurrentLevel, level);
    WaitForBoard();
    if (level == 4) {
      Shot("side_board");
      EXPECT_NE(Sight().Find("Board/Background/NormalBg")->image, partOne)
          << "the office has a setting of its own";
    }
    if (level == 1) partOne = Sight().Find("Board/Background/NormalBg")->image;
    WinLevel();
    Wait(1.5);
    // Picks levels 3 and 6, the last of each part.
    if (level % 3 == 0) Shot(fmt::format("side_drama_{}", level));
    Wait(6);
  }
  WaitForDialog("SideStoryCorridorAnimDialog");
  Wait(2);
  Shot("side_corridor");
  WaitForDialog("SideStoryEndDialog");
  Wait(2);
  Shot("side_end");
  Tap("SideStoryEndDialog/ContinueButton");
  WaitForScene("Home");
  // The count stops at the last level: 6 after the ending, not 7.
  EXPECT_EQ(GameData::SideStoryCurrentLevel, 6);
}

// The ending's dialogs give way to the back key, and the scene behind them then takes the next one home.
TEST_F(PlayModesTest, TheBackKeyClosesTheSideStorysEndingBeforeItLeaves) {
  for (const char* dialog : {"SideStoryCorridorAnimDialog", "SideStoryEndDialog"}) {
    SCOPED_TRACE(dialog);
    // Stored as the last level, so that a single win reaches the ending. On the second pass the
    // corridor is left to run until the end dialog follows it.
    options.prefs.Set(PrefKeys::SIDE_STORY_CURRENT_LEVEL, 6);
    LaunchAtLevel(31);
    Choose("SideStoryButton");
    WaitForScene("SideStory");
    WaitForBoard();
    WinLevel();
    WaitForDialog(dialog);
    Wait(1);
    Back();
    Wait(1);
    EXPECT_FALSE(IsOpen(dialog));
    EXPECT_EQ(Stage::SceneName(), "SideStory");
    Back();
    WaitForScene("Home");
  }
}

// Each pair holds the days to skip and the streak then read. A second read on the same day gives
// 0, as in {0, 0}. Skipping two days misses one, so {2, 1} restarts at 1. Daily reads then climb
// to 7, and the next day gives 1 rather than 8.
TEST_F(PlayModesTest, TheStreakGrowsByTheDayAndRestartsAfterAWeekOrAGap) {
  LaunchAtLevel(31);
  const std::pair<int, int> daysAndStreaks[] = {{0, 1}, {0, 0}, {1, 2}, {2, 1}, {1, 2}, {1, 3},
                                                {1, 4}, {1, 5}, {1, 6}, {1, 7}, {0, 0}, {1, 1}};
  for (const auto& [days, streak] : daysAndStreaks) {
    game->SkipClock(days * kDay);
    // A new RewardData for each read, so the streak cannot be carried in the object itself.
    EXPECT_EQ(RewardData().ReadData(), streak);
  }
}

// Three launches at level 11: the first invitation is refused, the second launch brings none, and
// the third, with the stored mark set back to 0, is accepted.
TEST_F(PlayModesTest, ThoseWhoCameForTheSideStoryAreInvitedAtLevelElevenOnce) {
  struct Visit {
    bool isInvitationForgotten;
    // None when no invitation is due.
    const char* answer;
    // Text expected in the call to the host, "0" for a refusal and "1" for a yes.
    const char* told;
  };
  options.prefs.Set(PrefKeys::LAUNCHER_KEYWORD, "change");
  for (const Visit visit : {Visit{false, "NotNowButton", R"("unlock_tip","0")"},
                            {false, nullptr, nullptr},
                            {true, "YesGoButton", R"("unlock_tip","1")"}}) {
    if (visit.isInvitationForgotten) options.prefs.Set("PromptUnlockDialog", 0);
    LaunchAtLevel(11);
    EnterLevel();
    WaitForBoard();
    Wait(1);
    EXPECT_EQ(IsOpen("PromptUnlockDialog"), visit.answer != nullptr);
    if (!visit.answer) continue;
    Shot("side_prompt");
    Tap(visit.answer);
    ExpectToldHost({visit.told});
  }
  // The last visit said yes, so the loop ends on the way into the side story.
  WaitForScene("SideStory");
}

}  // namespace
}  // namespace brisvane
