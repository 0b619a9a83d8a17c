/*
 * Drives the level grid and the chapter list by taps, swipes and the Back key, and checks which
 * levels can be seen or tapped. Most tests enter through OpenGrid, which launches at a given
 * level, so that level decides the page shown first. Swipe then turns pages from a node on screen,
 * and the ribbon's title tells which page is up.
 */
#include "frame/dialogs/dialog_manager.h"
#include "story/rules/game_data.h"
#include "support/play_test.h"

namespace brisvane {
namespace {

class ChapterListsTest : public PlayTest {
 protected:
  void OpenGrid(int level) {
    LaunchAtLevel(level);
    Tap("LevelListButton");
    Wait(2);
  }

  // Negative pixels drag to the left, towards the next page. The wait lets the page settle before
  // anything is checked.
  void Swipe(std::string_view from, float pixels) {
    const Vec2 start = PixelOf(Sight().Find(from)->node);
    Drag({start, start + Vec2(pixels, 0)});
    Wait(1);
  }
};

// The title numbers pages of ten levels within the chapter: this one runs from 81 to 110, so level
// 95 is on the second page.
TEST_F(ChapterListsTest, TheGridOpensOnTheCurrentLevelAndTurnsByArrowAndSwipe) {
  OpenGrid(95);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 2");
  EXPECT_TRUE(Sees("Level95/HeadImage"));
  EXPECT_TRUE(Sees("Level94/PassImage"));
  EXPECT_FALSE(Sees("Level95/PassImage"));
  EXPECT_TRUE(CanTap("Level95"));
  EXPECT_FALSE(CanTap("Level96"));
  Shot("level_grid");

  Swipe("Ribbon", -15);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 2") << "a nudge is not a swipe";
  Swipe("Level94", -120);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 3");
  EXPECT_TRUE(Sees("Level110"));
  EXPECT_FALSE(Sees("Level111"));
  EXPECT_FALSE(Sees("RightButton"));
  // There is no page after 110, so the swipe must leave the last one in place.
  Swipe("Level106", -120);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 3");
  Swipe("Ribbon", 120);
  Tap("LeftButton");
  Wait(1);
  EXPECT_TRUE(CanTap("Level81"));
  EXPECT_FALSE(Sees("LeftButton"));
  // Browsing pages must not change the level being played.
  EXPECT_EQ(GameData::CurrentLevel, 95);
}

TEST_F(ChapterListsTest, AOnePageChapterHasNoArrows) {
  OpenGrid(5);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 1");
  EXPECT_TRUE(CanTap("Level5") && Sees("Level10"));
  EXPECT_FALSE(Sees("LeftButton") || Sees("RightButton") || Sees("Level11"));
  Swipe("Ribbon", -120);
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 1");
}

TEST_F(ChapterListsTest, TheListRemembersThePickedChapterUntilHome) {
  OpenGrid(45);
  Back();
  Wait(2);
  EXPECT_TRUE(Sees("Chapter4/Frame"));
  EXPECT_EQ(TextOf("Chapter4/Caption"), "4. AIR MAIL");
  EXPECT_FALSE(CanTap("Chapter5"));
  Shot("chapter_list");

  // Scrolls the list before Chapter3 is tapped.
  Drag({{270, 200}, {270, 700}});
  Tap("Chapter3");
  Wait(2);
  EXPECT_TRUE(CanTap("Level40")) << "a finished chapter opens on its last page";
  Tap("CloseButton");
  Wait(2);
  EXPECT_TRUE(Sees("Chapter3/Frame"));
  Back();
  WaitForScene("Home");

  // Having been Home, the list marks the chapter of level 45 again, not the picked one.
  Tap("LevelListButton");
  Wait(2);
  Back();
  Wait(2);
  EXPECT_TRUE(Sees("Chapter4/Frame"));
}

TEST_F(ChapterListsTest, TheGridOfTheWholeStoryOpensAndCloses) {
  LaunchAtLevel(30);
  DialogManager::ShowDialog(DialogType::LevelListDialog);
  Wait(1);
  Tap("RightButton");
  EXPECT_EQ(TextOf("Ribbon/Title"), "Chapter 4");
  Back();
  WaitForNoDialog();
}

TEST_F(ChapterListsTest, EveryChapterHasItsOwnPicture) {
  LaunchAtLevel(1);
  for (const ChapterInfo& chapter : GameData::ChapterInfos()) {
    EXPECT_TRUE(HasTemplate(fmt::format("Chapters/{}", chapter.id))) << chapter.name;
  }
}

}  // namespace
}  // namespace brisvane
