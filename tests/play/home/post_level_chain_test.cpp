/*
 * Wins levels and follows what comes after each win, through dramas, cut scenes, offers, chapter
 * talks and the escape, to the next level. Most tests call Win, deal with the dialog that opens,
 * and end with ContinueTo and the next level's number. Tests that play with WinLevel instead put a
 * new counter into `pages` just before it. ChainDramas changes the drama configuration, so that a
 * chosen sequence can follow an early level.
 */
#include "play/home/story_road.h"

namespace brisvane {
namespace {

class PostLevelChainTest : public StoryRoad {
 protected:
  // From the next launch on, each drama named on the left goes on to the one on the right where it ends.
  void ChainDramas(const std::map<std::string, std::string>& sequels) {
    // Goes through every scene's dramas and edits those whose `tag` is a key of `sequels`. A key
    // that matches no drama is passed over silently, so a mistyped tag changes nothing.
    Json dramas = Content::Tree("Configs/dramas");
    Json& configs = dramas.Edit("configs");
    for (size_t scene = 0; scene < configs.Size(); ++scene) {
      Json& list = configs.EditAt(scene).Edit("dramas");
      for (size_t i = 0; i < list.Size(); ++i) {
        Json& drama = list.EditAt(i);
        const auto sequel = sequels.find(drama["tag"].AsString());
        if (sequel != sequels.end()) LeadOn(drama.Edit("steps"), sequel->second);
      }
    }
    // The running game is ended before its content changes; the next launch meets the changed
    // dramas.
    Quit();
    Content::Override("Configs/dramas", dramas.Dump());
  }

  // Sets `skip_to` on each step marked `trigger_complete`, going down through nested `next` lists.
  // Steps without the mark stay as they are, but their nested steps are still searched.
  static void LeadOn(Json& steps, const std::string& sequel) {
    for (size_t i = 0; i < steps.Size(); ++i) {
      Json& step = steps.EditAt(i);
      if (step["trigger_complete"].AsBool()) step.Set("skip_to", sequel);
      if (step.Has("next")) LeadOn(step.Edit("next"), sequel);
    }
  }
};

TEST_F(PostLevelChainTest, AFirstLaunchLeadsThroughThePrologueAndTheFirstDayToTheCaptain) {
  Launch();
  WaitForScene("StoryBg");
  // Taps `button` about every half second while it can be tapped, until `done` holds. `done` is
  // asked before each tap, so none lands once the goal is reached, and again after the pause.
  const auto tapsOn = [this](std::string_view button, std::function<bool()> done) {
    const auto step = [&] {
      if (!done() && CanTap(button)) game->Tap(button);
      Wait(0.5);
      return done();
    };
    WaitUntil(step, button, 5);
  };
  tapsOn("StoryBg/NextButton", [] { return Stage::SceneName() == "Home"; });
  Wait(1);
  EXPECT_FALSE(IsOpen("LandingRewardDialog")) << "not on the first day";
  tapsOn("Home/ContinueButton", [] { return CanTap("PlayButton"); });
  Shot("prelude");
  EnterLevel();
  // A new counter right before the win leaves out whatever was shown earlier.
  pages.emplace();
  WinLevel();
  Wait(2);
  Shot("first_drama");
  ContinueTo(2);
  EXPECT_TRUE(SeesText("Psst! Next cell."));
}

// Each row gives a level, the one dialog that must be open after its win, and how to leave it:
// Back, a button, both, or neither, which goes straight to ContinueTo.
TEST_F(PostLevelChainTest, EveryBranchEndsOnOnePage) {
  struct Branch {
    int level;
    const char* dialog;
    // Pressed as soon as it can be.
    const char* button = nullptr;
    bool back = false;
  };
  const Branch branches[] = {
      {.level = 7, .dialog = "LevelClearDialog"},
      {.level = 6, .dialog = "LevelClearDialog"},
      {.level = 70, .dialog = "LevelClearDialog"},
      {.level = 270, .dialog = "LevelClearDialog"},
      {.level = 8, .dialog = "PrisonAnimDialog"},
      {.level = 25, .dialog = "OutDoorAnimDialog", .button = "SkipButton"},
      {.level = 16, .dialog = "NextAnimationDialog", .back = true},
      {.level = 13, .dialog = "ObjectUpgradeDialog", .button = "NoThanksButton", .back = true},
      {.level = 19, .dialog = "ObjectUpgradeDialog", .button = "ObjectUpgradeDialog/CloseButton"},
      {.level = 1110, .dialog = "LyricDialog", .back = true},
      {.level = 1111, .dialog = "LevelClearDialog"},
  };
  for (const Branch& branch : branches) {
    SCOPED_TRACE(branch.level);
    Win(branch.level);
    WaitUntil([] { return !OpenDialogs().empty(); }, "a dialog");
    // The whole list is compared, so a second dialog open at the same time fails too.
    EXPECT_THAT(OpenDialogs(), testing::ElementsAre(branch.dialog));
    // Back comes before the button. At level 13 both are used: NoThanksButton must still be there
    // to tap, so Back may not have closed the offer.
    if (branch.back) Back();
    if (branch.button) Tap(branch.button);
    ContinueTo(branch.level + 1);
  }
}

// The drama after level 6 is linked to a second and that one to a third. Left alone, the first cut
// scene gives way to the next, with only the new dialog open. With `skip` the test taps SkipButton
// once, in the first, and goes straight on to level 7.
TEST_F(PostLevelChainTest, ADramaInTheCellLeadsToCutScenesOneAfterAnotherOrASkip) {
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    ChainDramas({{"B00006", "P00045"}, {"P00045", "Y00025"}});
    Win(6);
    WaitForDialog("PrisonAnimDialog");
    if (skip) {
      Wait(1);
      Tap("SkipButton");
    } else {
      WaitForDialog("OutDoorAnimDialog");
      EXPECT_THAT(OpenDialogs(), testing::ElementsAre("OutDoorAnimDialog"));
      WaitUntil([] { return SeesText("Overall progress: "); }, "the progress");
    }
    ContinueTo(7);
  }
}

// The link is written "Escape" here and must still bring the newspaper and record the escape,
// although the level won is 6 and not ESAPE_LEVEL.
TEST_F(PostLevelChainTest, TheEscapeIsCalledForInAnyLetterCase) {
  ChainDramas({{"B00006", "Escape"}});
  Win(6);
  WaitToSee("EscapeNewspaper");
  WaitForDialog("EscapeSuccessDialog");
  EXPECT_TRUE(GameData::IsEscaped());
}

TEST_F(PostLevelChainTest, TheCellShowsTheToolOfTheDayBeforeTheNewOne) {
  LaunchAtLevel(28);
  EnterLevel();
  WaitForBoard();
  EXPECT_TRUE(Sees("SynopsisContainer/Tool2")) << "the nail";
  EXPECT_FALSE(Sees("SynopsisContainer/Tool3")) << "the fork, which this level brings";
}

TEST_F(PostLevelChainTest, TheBackKeyLeavesARunningDramaForHomeAndKeepsTheWin) {
  for (const int level : {6, 8}) {
    Win(level);
    Wait(2);
    Back();
    WaitForScene("Home");
    // Long enough for a drama that went on running behind home to bring up its page; none may be
    // counted. The button shows the day after the win, "DAY 7" for level 6.
    Wait(8);
    EXPECT_EQ(pages->count, 0);
    EXPECT_EQ(TextOf("PlayButton/Label"), fmt::format("DAY {}", level + 1));
  }
}

// The skipped video leaves the offer open for another try, with the click told to the host. The
// second video is left to run; it opens UpgradeSucceedDialog, and that is where the reward call is
// expected.
TEST_F(PostLevelChainTest, AnUpgradeVideoIsCheeredOnlyWhenWatchedToItsEnd) {
  HearBehaviour();
  Win(28);
  Wait(1);
  Shot("upgrade");
  ExpectHostCalls({R"("upgrade","show","True")", "Finish_objectupgrade_show"});
  Tap("WatchAdButton");
  Tap("AdPlacard/SkipButton");
  Wait(1);
  EXPECT_THAT(OpenDialogs(), testing::ElementsAre("ObjectUpgradeDialog"));
  ExpectHostCalls({R"("upgrade","click_btn","")", "Finish_objectupgrade_btn_click"});
  Tap("WatchAdButton");
  WaitForDialog("UpgradeSucceedDialog");
  ExpectHostCalls({R"("upgrade","reward","")"});
  Wait(0.7);
  Shot("upgraded");
  ContinueTo(29);
}

TEST_F(PostLevelChainTest, AChaptersEndUnlocksTheNextOnceAndTheCaptainOpensIt) {
  Win(20);
  Tap("NextLevelButton");
  // Falls before the lock gives way: the case still shows and the chapter takes no tap. After 0.9
  // seconds more, the tap on Chapter3 has to work.
  Wait(1.5);
  EXPECT_TRUE(Sees("Chapter3/LockLevel/Case"));
  EXPECT_FALSE(CanTap("Chapter3"));
  Wait(0.9);
  Shot("chapter_unlock");
  Tap("Chapter3");
  Tap("Level21");
  WaitToSee("Stamp");
  EXPECT_EQ(TextOf("Mission/Title"), "SOFT MORTAR");
  Tap("SubmitButton");
  for (const std::string& reply : GameData::GetChapterByLevel(21)->playerSay) {
    // The replies take turns as the label of one NextButton, so the label is checked as well; the
    // button alone could still be showing the reply before.
    WaitUntil([&] { return CanTap("NextButton") && TextOf("NextButton/Label") == reply; }, reply);
    Tap("NextButton");
  }
  Wait(1);
  EXPECT_EQ(TextOf("Mission/Title"), "POCKETFULS");
  EXPECT_FALSE(Sees("Stamp"));
  Tap("SubmitButton");
  WaitForNoDialog();
  Wait(2);
  Shot("level");

  // Goes back to the finished chapter and wins level 20 again. This time the way on leads to level
  // 21 with no dialog open.
  Back();
  WaitForScene("Home");
  Tap("LevelListButton");
  Wait(2);
  Back();
  Wait(2);
  // Moves the list by 500 pixels to bring Chapter2 within reach.
  Drag({{270, 200}, {270, 700}});
  Tap("Chapter2");
  Tap("Level20");
  WaitForScene("Synopsis");
  pages.emplace();
  WinLevel();
  ContinueTo(21);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty()) << "neither the list nor the talk comes twice";
}

TEST_F(PostLevelChainTest, TheEscapeMakesTheNewsAndLeadsToTheSea) {
  Win(GameData::ESAPE_LEVEL);
  WaitToSee("EscapeNewspaper");
  Wait(1.5);
  Shot("newspaper");
  // After this win the escape is not yet on record while the newspaper shows. The next test finds
  // it recorded once the page has led to the chapter list.
  EXPECT_FALSE(GameData::IsEscaped());
  Tap("EscapeSuccessDialog/ContinueButton");
  ExpectHostCalls({fmt::format(R"("escaped","{}","")", GameData::GetLevelName(GameData::ESAPE_LEVEL))});
  EXPECT_THAT(sounds->Take(), testing::Contains("Sound/Button"));
  Tap("NextLevelButton");
  EXPECT_EQ(pages->count, 1);

  // Started anew, so home and the board have to take their look after the escape from what was
  // stored.
  Launch();
  WaitForScene("Home");
  EXPECT_TRUE(Sees("FinishBg/Backdrop"));
  EnterLevel();
  WaitForDialog("ChapterTalkDialog");
  Back();
  WaitForBoard();
  Wait(2);
  EXPECT_THAT(OpenDialogs(), testing::IsEmpty());
  EXPECT_EQ(Sight().Find("Board/NormalBg")->image, "Art/backdrops/sea_blur");
  EXPECT_FALSE(Sees("Spider"));
  Shot("level_sea");
}

// Back on the newspaper must neither lose the level's page nor bring it twice, hence the count of
// exactly 1.
TEST_F(PostLevelChainTest, TheBackKeyOnTheEscapeStillLeadsToThePage) {
  Win(GameData::ESAPE_LEVEL);
  WaitForDialog("EscapeSuccessDialog");
  WaitForScene("Synopsis");
  Back();
  Tap("LevelClearDialog/NextLevelButton");
  WaitForDialog("ChapterListDialog");
  EXPECT_EQ(pages->count, 1) << "and the escape's chapter is seen to end";
  EXPECT_TRUE(GameData::IsEscaped());
}

}  // namespace
}  // namespace brisvane
