#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"

namespace brisvane {
namespace {

class TutorialsTest : public StoryRoad {
 protected:
  void EnterUntaught(int level) {
    options.prefs.Set(PrefKeys::IS_ALL_GUIDES_COMPLETED, 0);
    LaunchAtLevel(level);
    ListenToOtis();
    EnterLevel();
  }

  void ListenToOtis() {
    for (int line = 0; line < 3; ++line) {
      Wait(2.5);
      Tap("Home/ContinueButton");
    }
  }

  void WaitToRead(std::string_view words) {
    WaitUntil([&] { return SeesText(words); }, words);
  }
};

TEST_F(TutorialsTest, TheFirstLevelStartsOverWhenLeftAndDoesNotKeepTheBackspaceOff) {
  EnterUntaught(1);
  Spell("D");
  Launch();
  WaitForScene("Home");
  EnterLevel();
  WaitToRead("Tap the answer.");
  Wait(1);
  Shot("tutorial_first_level");
  WinLevel();
  Tap("LevelClearDialog/NextLevelButton");
  WaitToRead("Psst! Next cell.");
  while (IsOpen("ChapterTalkDialog")) {
    Tap(Sees("Mission/SubmitButton") ? "Mission/SubmitButton" : "ChapterTalkDialog/NextButton");
    Wait(1);
  }

  Spell(Tiles().substr(0, 1));
  Tap(Board().wordPreviewer->letterCells.front()->GetNode().Path());
  Wait(1);
  EXPECT_EQ(Row().front(), '_');
}

TEST_F(TutorialsTest, TheBombIsPointedAtUntilItIsUsed) {
  constexpr std::string_view kAdvice = "Bomb can help you";
  EnterUntaught(4);
  const size_t tiles = Tiles().size();
  WaitToRead(kAdvice);
  Wait(1);
  Shot("tutorial_bomb");
  Tap("BombButton");
  Wait(4);
  EXPECT_FALSE(SeesText(kAdvice));
  EXPECT_LT(Tiles().size(), tiles);
  WinLevel();
}

TEST_F(TutorialsTest, HowToPlayTurnsItsPagesAndLeavesTheBoardPlayable) {
  LaunchAtLevel(7);
  EnterLevel();
  Tap("HowToPlayButton");
  WaitForDialog("HowToPlayDialog");
  Tap("HowToPlayDialog/NextButton");
  Wait(2);
  Shot("how_to_play");
  Tap("HowToPlayDialog/PreviousButton");
  Tap("HowToPlayDialog/CloseButton");
  WaitForNoDialog();
  WinLevel();
}

}  // namespace
}  // namespace brisvane
