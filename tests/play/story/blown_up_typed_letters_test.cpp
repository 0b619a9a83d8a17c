#include "frame/storage/pref_keys.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

// A typed letter whose tile a bomb blows up leaves the row, and the level plays on.
class BlownUpTypedLettersTest : public BoardTest {
 protected:
  void TapCell(int cell) { Tap(Board().wordPreviewer->letterCells.at(cell)->GetNode().Path()); }
};

// Level 4 is BED among BEDMUZK; the bomb the tutorial points at takes the M and the U.
TEST_F(BlownUpTypedLettersTest, TheTutorialsBombTakesItsLetterOutOfTheRow) {
  options.prefs.Set(PrefKeys::IS_ALL_GUIDES_COMPLETED, 0);
  LaunchAtLevel(4);
  for (int line = 0; line < 3; ++line) {
    Wait(2.5);
    Tap("Home/ContinueButton");
  }
  EnterLevel();
  Spell("BM");
  WaitUntil([&] { return SeesText("Bomb can help you"); }, "the bomb's advice");
  Wait(1);
  Tap("BombButton");
  WaitForNoDialog();
  Wait(1.2);
  EXPECT_EQ(Row(), "B__");
  Shot("board_bombed_typed_letter");
  EXPECT_EQ(Tiles(), "DEKZ");

  TapCell(1);
  Wait(0.5);
  EXPECT_EQ(Row(), "B__");
  TapCell(0);
  Wait(0.5);
  EXPECT_EQ(Row(), "___");
  EXPECT_EQ(Tiles(), "BDEKZ");
  Guess("BED");
  EXPECT_EQ(GameData::MaxPassedLevel, 4);
}

// Level 9 is LOCK among LOCKUG; its first bomb takes the U.
TEST_F(BlownUpTypedLettersTest, TheLettersAfterABlownUpOneGoBackToTheirTiles) {
  options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, 200);
  LaunchAtLevel(9);
  EnterLevel();
  Spell("UL");
  Tap("BombButton");
  Wait(1.2);
  EXPECT_EQ(Row(), "____");
  EXPECT_EQ(Tiles(), "CGKLO");

  // And a letter typed while the bomb's icons fly.
  Spell("LO");
  game->Tap("BombButton");
  TapTile('G');
  Wait(1.2);
  EXPECT_EQ(Row(), "LO__");
  EXPECT_EQ(Tiles(), "CK");
  Guess("CK");
  EXPECT_EQ(GameData::MaxPassedLevel, 9);
}

}  // namespace
}  // namespace brisvane
