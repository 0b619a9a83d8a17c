/*
 * Plays through what the game teaches: the guides of the first levels, the hints for an idle
 * player, the colour guide and the how-to-play pages. Tests of the first guides start with
 * EnterUntaught, which marks the guides as not completed before the launch and taps through the
 * opening lines at home. The others launch straight at a level. Advice is awaited by its words on
 * screen, and most tests end by winning the level, which shows that the guide has let go of the
 * board.
 */
#include "frame/dialogs/dialog_manager.h"
#include "frame/storage/pref_keys.h"
#include "play/home/story_road.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/rules/guide_manager.h"

namespace brisvane {
namespace {

class TutorialsTest : public StoryRoad {
 protected:
  // The flag has to be set before the launch, and the lines at home tapped away before the level
  // can be entered.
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

  // Taps on through whatever stands between a won level and the next one's board.
  void PlayOnTo(int level) {
    // Looks once and taps at most one button, then waits, so that the next look sees what the tap
    // has brought. The board is asked for its level only once it is known to be on screen, and it
    // must take letters with no dialog open before the caller may play on.
    const auto step = [&] {
      if (WordBoardOnScreen() && Board().TakesLetters() && OpenDialogs().empty() &&
          Board().CurrentLevelVo() == GameData::GetLevelInfoByOrder(level))
        return true;
      for (const char* button : {"LevelClearDialog/NextLevelButton", "ChapterTalkDialog/NextButton",
                                 "Mission/SubmitButton", "CaptainSayingDialog/NextButton"}) {
        if (CanTap(button)) {
          game->Tap(button);
          break;
        }
      }
      Wait(0.5);
      return false;
    };
    WaitUntil(step, fmt::format("level {}", level), 60);
  }
};

TEST_F(TutorialsTest, ANewPlayerIsTaughtThroughTheFirstFiveLevels) {
  EnterUntaught(1);
  WinLevel();
  PlayOnTo(2);
  WinLevel();
  PlayOnTo(3);
  // The C of CAT is blown up, while its A and T stay beside the E. The captain's remark has to be
  // tapped away before the level can go on.
  Guess("CAT");
  WaitForDialog("CaptainSayingDialog");
  Wait(2.5);
  EXPECT_TRUE(SeesText("Great! You find unuseful letter, blow-up!"));
  EXPECT_EQ(Tiles(), "AET");
  Shot("tutorial_blow_up");
  Tap("CaptainSayingDialog/NextButton");
  WaitForNoDialog();
  WinLevel();
  PlayOnTo(4);
  WaitToRead("Bomb can help you");
  Tap("BombButton");
  WaitForNoDialog();
  WinLevel();
  PlayOnTo(5);
  // The flag is up as soon as the fifth board can be played, before that level is won.
  EXPECT_TRUE(GuideManager::IsAllGuidesCompleted());
  WinLevel();
}

TEST_F(TutorialsTest, TheFirstLevelStartsOverWhenLeftAndDoesNotKeepTheBackspaceOff) {
  EnterUntaught(1);
  Spell("D");
  // Leaves the level with a letter typed. The lines at home were heard the first time, so this
  // launch goes straight on to the level, where the first advice must come again.
  Launch();
  WaitForScene("Home");
  EnterLevel();
  WaitToRead("Tap the answer.");
  Wait(1);
  Shot("tutorial_first_level");
  WinLevel();
  Tap("LevelClearDialog/NextLevelButton");
  WaitToRead("Psst! Next cell.");
  // The number of talk pages is left open: a mission on the page is submitted, and any other page
  // is turned.
  while (IsOpen("ChapterTalkDialog")) {
    Tap(Sees("Mission/SubmitButton") ? "Mission/SubmitButton" : "ChapterTalkDialog/NextButton");
    Wait(1);
  }

  // Any tile will do. It is typed and tapped back out of the first cell, which would keep its
  // letter if the backspace were still off from the first level.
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

// Letters typed before the advice comes are held by its spotlight, and given back to the row after it.
TEST_F(TutorialsTest, LettersTypedBeforeTheBombsAdviceCanBeTakenBackAfterIt) {
  EnterUntaught(4);
  // Letters of the answer, so the bomb cannot blow them up and both can be taken back afterwards.
  // For BED the row goes from BE_ to B__ to ___.
  const std::string answer = AnswerOnScreen();
  Spell(answer.substr(0, 2));
  WaitToRead("Bomb can help you");
  Wait(1);
  const auto cellPixel = [](int cell) {
    return PixelOf(Board().wordPreviewer->letterCells.at(cell)->GetNode());
  };
  // The spotlight is still on, so this tap must change nothing; the same tap works once the bomb
  // has been used.
  game->Tap(cellPixel(1));
  Wait(0.5);
  EXPECT_EQ(Row(), answer.substr(0, 2) + "_");
  Tap("BombButton");
  WaitForNoDialog();
  Wait(1);
  game->Tap(cellPixel(1));
  Wait(0.5);
  EXPECT_EQ(Row(), answer.substr(0, 1) + "__");
  game->Tap(cellPixel(0));
  Wait(0.5);
  EXPECT_EQ(Row(), "___");
  EXPECT_THAT(Tiles(), testing::HasSubstr(std::string(1, answer[0])));
  WinLevel();
}

// The spotlight stands a world unit to the left of the bomb, whose button then lies inside its right
// half and under the finger.
TEST_F(TutorialsTest, TheSpotlightAndItsHandFollowTheBombWhenTheScreenChangesShape) {
  EnterUntaught(4);
  WaitToRead("Bomb can help you");
  Wait(1);
  const auto centre = [](std::string_view path) { return Sight().Find(path)->pixels.Center(); };
  for (const Vec2 shape : {Vec2(411, 960), Vec2(720, 960), Vec2(540, 960)}) {
    // The advice stays open through all three shapes, so it has to move with the bomb and not just
    // find it when it opens.
    Screen::Resize(shape);
    Wait(0.5);
    const Vec2 bomb = centre("BombButton");
    // Worked out again for each shape, as a world unit need not cover the same number of pixels in
    // each.
    const Vec2 spotlight =
        Screen::WorldToPixel(Sight().Find("BombButton")->node->WorldPosition() - Vec2(1, 0));
    EXPECT_LT(glm::distance(centre("GuideTutorialDialog/Spotlight"), spotlight), 2) << shape.x;
    EXPECT_TRUE(Sight().Find("GuideTutorialDialog/Spotlight")->pixels.Contains(bomb)) << shape.x;
    EXPECT_LT(glm::distance(centre("GuideTutorialDialog/Pointer/Hand"), bomb), 100) << shape.x;
  }
  Tap("BombButton");
  WaitForNoDialog();
}

TEST_F(TutorialsTest, AQuickWinIsNotHeldUpByTheBombsAdvice) {
  EnterUntaught(4);
  // Wins before the advice has come. It is not lost but waits for the next level, where the bomb
  // has to be tapped before that level is won.
  WinLevel();
  Tap("LevelClearDialog/NextLevelButton");
  WaitToRead("Bomb can help you");
  Tap("BombButton");
  WaitForNoDialog();
  WinLevel();
}

// Level 9 is LOCK among LOCKUG, and CLOG can be spelt too.
TEST_F(TutorialsTest, AnIdlePlayerIsShownAWordToTryUntilTheyTouch) {
  LaunchAtLevel(9);
  EnterLevel();
  // Takes the U away and uses up LUCK, so CLOG is left as a word to try that is not the answer.
  Guess("LUCK");
  const auto tile = [](char letter) {
    for (const auto& box : Board().operatingZone->letterBoxes)
      if (box->GetLetterInfo()->Letter == letter) return box;
    // Ends the test if a tile has gone, rather than handing back an empty handle.
    throw std::runtime_error("no such tile");
  };
  std::set<char> turned;
  // Looks every 0.05 seconds and collects each letter seen turned, as a tile may be straight again
  // at the next look. The set keeps them sorted, so CLOG reads CGLO, and a K in it would mean that
  // the answer was given away.
  for (double waited = 0; waited < 8; waited += 0.05) {
    Wait(0.05);
    for (const char letter : std::string("CGKLO"))
      if (tile(letter)->GetNode().Rotation() != 0) turned.insert(letter);
    if (waited > 5.2 && waited < 5.3) Shot("idle_word");
  }
  EXPECT_EQ(std::string(turned.begin(), turned.end()), "CGLO");

  // A touch on a bare spot is enough: the tiles must be straight again almost at once, and no
  // letter typed.
  game->Tap({270, 400});
  Wait(0.1);
  for (const char letter : std::string("CGKLO")) EXPECT_EQ(tile(letter)->GetNode().Rotation(), 0) << letter;
  EXPECT_EQ(Tiles(), "CGKLO");
  WinLevel();
}

TEST_F(TutorialsTest, TheBombIsTappedForAnIdlePlayerOnLaterLevels) {
  LaunchAtLevel(21);
  EnterLevel();
  WaitForBoard();
  Tap("HowToPlayButton");
  WaitForDialog("HowToPlayDialog");
  // Longer than the hand takes to come on an open board, so time spent under a dialog must not
  // count as idle.
  Wait(12);
  EXPECT_FALSE(Sees("IdleHand/Hand"));
  Tap("HowToPlayDialog/CloseButton");
  WaitForNoDialog();
  // The count starts anew when the dialog closes: no hand after 9 seconds, but one after 10.5.
  Wait(9);
  EXPECT_FALSE(Sees("IdleHand/Hand"));
  Wait(1.5);
  EXPECT_TRUE(Sees("IdleHand/Hand"));
  Shot("idle_bomb");
  game->Tap({270, 400});
  Wait(0.1);
  EXPECT_FALSE(Sees("IdleHand/Hand"));
  WinLevel();
}

TEST_F(TutorialsTest, TheColourGuideTellsItsThreeTipsInTurn) {
  LaunchAtLevel(9);
  EnterLevel();
  WaitForBoard();
  // Opened directly, so the test does not depend on what in play would bring the guide up.
  DialogManager::ShowDialog(DialogType::ColorGuideDialog, ColorGuideDialogContext());
  for (const char* tip : {"ClueTip", "YellowTip", "GreenTip"}) {
    const std::string button = fmt::format("ColorGuideDialog/{}/ContinueButton", tip);
    WaitToSee(button);
    Wait(0.4);
    Shot(fmt::format("colour_guide_{}", tip));
    game->Tap(button);
    // The second tap must not carry over to the next tip. If it did, that tip would be skipped and
    // the wait for its button would fail.
    game->Tap(button);
  }
  WaitForNoDialog();
  WinLevel();
}

TEST_F(TutorialsTest, HowToPlayTurnsItsPagesAndLeavesTheBoardPlayable) {
  // The first dot's name is plain "Dot", which would name them all.
  const auto page = [] {
    // Dots count from 0 and pages from 1, so a light on Dot[2] means page 3. With no light at all
    // the answer is 0, which is no page.
    for (int dot = 2; dot > 0; --dot)
      if (Sees(fmt::format("HowToPlayDialog/Dots/Dot[{}]/Light", dot))) return dot + 1;
    return Sees("HowToPlayDialog/Dots/Dot/Light") ? 1 : 0;
  };
  // An arrow that can turn no further looks spent.
  const auto lit = [](std::string_view arrow) {
    return Sight().Find(fmt::format("HowToPlayDialog/{}", arrow))->node->Alpha() == 1;
  };
  LaunchAtLevel(7);
  EnterLevel();
  Tap("HowToPlayButton");
  WaitForDialog("HowToPlayDialog");
  EXPECT_FALSE(lit("PreviousButton"));
  EXPECT_TRUE(lit("NextButton"));
  Wait(1);
  Shot("how_to_play_first_page");
  Tap("HowToPlayDialog/NextButton");
  Wait(2);
  Shot("how_to_play");
  EXPECT_EQ(page(), 2);

  const Vec2 middle = Sight().Find("HowToPlayDialog/Window")->pixels.Center();
  // From page 2, a swipe to the left turns to 3, and another finds no further page. A drag of 30
  // pixels is too short to turn back, and one of 200 returns to page 2.
  for (const auto& [swipe, turnedTo] : {std::pair{-200.f, 3}, {-200.f, 3}, {30.f, 3}, {200.f, 2}}) {
    Drag({middle, middle + Vec2{swipe, 0}});
    Wait(0.6);
    EXPECT_EQ(page(), turnedTo) << swipe;
    EXPECT_EQ(lit("NextButton"), turnedTo < 3) << swipe;
    EXPECT_TRUE(lit("PreviousButton")) << swipe;
  }
  Tap("HowToPlayDialog/PreviousButton");
  // The first tap reaches page 1, and this one must not go below it.
  Tap("HowToPlayDialog/PreviousButton");
  Wait(0.6);
  EXPECT_EQ(page(), 1);
  Tap("HowToPlayDialog/CloseButton");
  WaitForNoDialog();
  WinLevel();
}

}  // namespace
}  // namespace brisvane
