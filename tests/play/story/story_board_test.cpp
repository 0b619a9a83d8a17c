/*
 * Plays the word board with real taps on a launched game, then reads back the row, the tiles, the
 * coins, the savings and the counted guesses. Enter sets the purse, launches at a level and waits
 * until the board can be played; Relaunch comes back to the same level from what the game has
 * saved. In a row "_" is an empty cell, a capital a typed letter and a small letter a hint, while
 * Tiles() gives the letters outside the row in alphabetical order. Most tests play LOCK among
 * LOCKUG, where LUCK is a legal wrong word and KCLU no word.
 */
#include <filesystem>
#include <fstream>

#include "frame/host/host.h"
#include "frame/storage/pref_keys.h"
#include "liveops/rules/operation_event_manager.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "support/board_test.h"

namespace brisvane {
namespace {

// Level 9 is LOCK among LOCKUG, and level 10 STONE among STONEK.
class StoryBoardTest : public BoardTest {
 protected:
  void Enter(int level, int coins = 100, int freeBombs = 0) {
    options.prefs.Set(PrefKeys::USER_DIAMOND_COUNT, coins);
    options.prefs.Set(PrefKeys::USER_FREE_BOMB_COUNT, freeBombs);
    LaunchAtLevel(level);
    OpenBoard();
  }

  void OpenBoard() {
    EnterLevel();
    WaitForBoard();
    Wait(0.5);
  }

  // Leaves the purse alone, unlike Enter, so coins spent before the restart must still be gone
  // after it.
  void Relaunch() {
    Launch();
    WaitForScene("Home");
    OpenBoard();
  }

  void Bomb() {
    Tap("BombButton");
    Wait(1.2);
  }

  // Taps the pixel where the cell stands now, so the tap also goes out when the cell is in no
  // state to answer it.
  void TapCell(int index) { game->Tap(PixelOf(Board().wordPreviewer->letterCells.at(index))); }
  static int Coins() { return CurrencyManager::DiamondCount(); }
  static int Savings() { return OperationEventManager::GetElephantBankCoins(); }
  // Counts legal words, each once: KCLU leaves it at 0, and NOTES guessed twice leaves it at 1.
  static int Guesses() { return Board().ProgressInfo()->NumberOfUserAnswers(); }
};

TEST_F(StoryBoardTest, ATapOnACellTakesBackItsLetterAndThoseAfterIt) {
  Enter(9);
  Spell("LUG");
  EXPECT_EQ(Tiles(), "CKO");
  Shot("board_typing");
  // LUG fills cells 0 to 2, so cell 3 is empty and has nothing to give back.
  TapCell(3);
  EXPECT_EQ(Row(), "LUG_");
  TapCell(1);
  EXPECT_EQ(Row(), "L___");
  EXPECT_EQ(Tiles(), "CGKOU");

  // Also in the moment between the last letter and its judging.
  Spell("OCK");
  // The K completes LOCK, and this tap removes it before the judging. The wait outlasts the
  // judging, so a guess that went ahead all the same would show in the count.
  TapCell(3);
  Wait(2);
  EXPECT_EQ(Row(), "LOC_");
  EXPECT_EQ(Guesses(), 0);
  Guess("K");
  EXPECT_EQ(GameData::MaxPassedLevel, 9);
}

TEST_F(StoryBoardTest, WrongWordsCostTilesAndFillTheElephantOnce) {
  Enter(9);
  Guess("KCLU");
  EXPECT_EQ(Tiles(), "CGKLOU");
  EXPECT_EQ(Guesses(), 0);
  // Of LUCK only the U is not in LOCK, so that tile goes; the untyped G stays, though it is just
  // as useless. The word also puts 10 into the savings.
  Guess("LUCK");
  Wait(1);
  EXPECT_EQ(Row(), "____");
  EXPECT_EQ(Tiles(), "CGKLO");
  EXPECT_EQ(Savings(), 10);

  Enter(10);
  // NOTES has the same letters as STONE, so it costs no tile and can be spelt again at once. The
  // second time must add neither a guess nor another 10.
  Guess("NOTES");
  Spell("NOTES");
  Wait(0.9);
  EXPECT_TRUE(SeesText("ALREADY FOUND"));
  Shot("board_already_found");
  Wait(2);
  EXPECT_EQ(Guesses(), 1);
  EXPECT_EQ(Savings(), 20);

  // Flights that overlap, and that the player does not stay for.
  Board().hud->ShowCollectExtraAnim("TONES");
  Wait(1);
  Board().hud->ShowCollectExtraAnim("ONSET");
  Wait(1);
  // The flights began a second apart and only the first has paid by now: 20 + 10. The second must
  // still pay after the board is left, which makes 40.
  EXPECT_EQ(Savings(), 30);
  Back();
  WaitForScene("Home");
  Wait(2);
  EXPECT_EQ(Savings(), 40);
}

TEST_F(StoryBoardTest, LettersTappedWhileAGuessIsShownAreIgnored) {
  Enter(9);
  // One word that is refused and one that costs a tile, since the row is emptied after both.
  for (const auto& [guess, tilesAfter] : {std::pair{"KCLU", "CGKLOU"}, {"LUCK", "CGKLO"}}) {
    SCOPED_TRACE(guess);
    Spell(guess);
    Wait(0.4);
    for (const auto& tile : Board().operatingZone->letterBoxes) game->Tap(PixelOf(tile));
    Wait(2);
    EXPECT_EQ(Row(), "____");
    EXPECT_EQ(Tiles(), tilesAfter);
  }
  // A tapped letter that had stayed in the guess unseen would spoil this word, and the level would
  // not be won.
  Guess("LOCK");
  EXPECT_EQ(GameData::MaxPassedLevel, 9);
}

TEST_F(StoryBoardTest, BombsAreFreeThenPaidThenHintsAndThenOutOfReach) {
  Enter(9, 179, 1);
  EXPECT_EQ(TextOf("BombFree"), "FREE(1)");
  Tap("BombButton");
  // A second tap while the first bomb is under way must do nothing. If it counted, it would have
  // to be paid for, as the only free bomb is spent, and the coins would fall below 179.
  game->Tap("BombButton");
  Wait(1.2);
  EXPECT_EQ(Tiles(), "CGKLO");
  EXPECT_EQ(Coins(), 179);
  EXPECT_FALSE(Sees("BombFree"));

  Bomb();
  EXPECT_EQ(Tiles(), "CKLO");
  // Only the letters of LOCK are left, so the next bomb has nothing to blow up and gives a hint
  // instead. The typed C and O go back to their tiles, and the hinted L uses no tile, so all four
  // remain.
  Spell("CO");
  Bomb();
  EXPECT_EQ(Row(), "l___");
  EXPECT_EQ(Tiles(), "CKLO");
  // The paid bomb and the hint took 120 together: 179 - 120 = 59, which no longer buys another.
  EXPECT_EQ(Coins(), 59);
  Shot("board_hint");

  Bomb();
  EXPECT_TRUE(IsOpen("NoEnoughCoinDialog"));
  EXPECT_EQ(Row(), "l___");
  EXPECT_EQ(Coins(), 59);
}

// Level 4 is a word of three: the cells stand at the row's two ends and in its middle.
TEST_F(StoryBoardTest, AShortAnswerSpreadsItsCellsOverTheRow) {
  Enter(4);
  std::vector<float> centres;
  for (const auto& cell : Board().wordPreviewer->letterCells) centres.push_back(cell->GetNode().Position().x);
  EXPECT_THAT(centres, testing::ElementsAre(testing::FloatNear(-388, 0.5), testing::FloatNear(0, 0.5),
                                            testing::FloatNear(388, 0.5)));
}

TEST_F(StoryBoardTest, NothingIsPaidOnceTheAnswerStands) {
  Enter(9);
  Spell("LOC");
  // The bomb is tapped while a cell is still empty, but the K completes the answer before the bomb
  // is paid for. The second tap comes when LOCK already stands. There are no free bombs here, so
  // either one would lower the 100 coins.
  game->Tap("BombButton");
  TapTile('K');
  Wait(0.6);
  game->Tap("BombButton");
  Wait(0.6);
  EXPECT_EQ(Coins(), 100);
}

// Every cell opens the explanation; the last alone shows its price.
TEST_F(StoryBoardTest, TheExplanationIsPaidForOnce) {
  Enter(9, 39);
  const auto& cells = Board().wordPreviewer->letterCells;
  // Drops the calls made during the launch, so that the count below holds the taps on the cells
  // alone.
  Host::TakeCalls();
  for (const auto& cell : cells) {
    EXPECT_EQ(cell->Find("ExplainButton/Picture")->IsActiveInTree(), cell == cells.back());
    game->Tap(PixelOf(cell->Find("ExplainButton")));
  }
  EXPECT_EQ(CountHostCalls(R"("game","click_exp")"), std::ssize(cells));
  Wait(0.3);
  EXPECT_TRUE(SeesText("It only opens up to one friend"));
  EXPECT_EQ(TextOf("ExplainButton/Picture/Paid"), "CLUE");
  Shot("board_explanation");
  Tap("ExplainButton");
  // Four taps on the cells and one more on the button cost 20 once: 39 - 20 = 19. That is too
  // little to open it on the next level.
  EXPECT_EQ(Coins(), 19);

  Enter(10, 19);
  Tap("ExplainButton");
  WaitForDialog("NoEnoughCoinDialog");
  EXPECT_EQ(Coins(), 19);
}

TEST_F(StoryBoardTest, ARestartRestoresTheLevelAndADamagedFileStartsItAfresh) {
  Enter(9, 200);
  Guess("LUCK");
  Bomb();
  Bomb();
  Relaunch();
  EXPECT_EQ(Tiles(), "CKLO");
  EXPECT_EQ(Row(), "l___");
  EXPECT_TRUE(Board().ProgressInfo()->Contains("LUCK"));
  // The state keeps the level's own order, LOCKUG less U and G, where Tiles() would say CKLO.
  EXPECT_EQ(game->State()["board"].Dump(), R"({"answer":"LOCK","letters":"LOCK"})");

  const std::string file = options.launch.dataDir + "/lvlpgr.dat";
  // Both ways of losing the file bring back all six tiles and an empty row, but not the 120 coins
  // spent on the two bombs. Only the torn file is logged as an error.
  for (const bool isMissing : {false, true}) {
    Quit();
    ASSERT_TRUE(std::filesystem::remove(file));
    if (!isMissing) std::ofstream(file) << "torn";
    Relaunch();
    EXPECT_EQ(Tiles(), "CGKLOU");
    EXPECT_EQ(Row(), "____");
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Log::TakeErrors().size(), isMissing ? 0u : 1u);
    // Gives the fresh level some progress again, for the next round to lose along with the file.
    Guess("CLOG");
  }
}

TEST_F(StoryBoardTest, AShuffleMovesTheTilesExceptOnLevelEleven) {
  // Rounded, so that a tile that has moved into another's place compares equal to it despite float
  // error.
  const auto places = [] {
    std::vector<Vec2> all;
    for (const auto& tile : Board().operatingZone->letterBoxes)
      all.push_back(glm::round(tile->GetNode().Position()));
    return all;
  };
  for (const int level : {9, 11}) {
    Enter(level);
    const std::vector<Vec2> before = places();
    Tap("ShuffleButton");
    Wait(0.1);
    // Taps again while the tiles are still moving. They must end on the same set of places, with
    // no two tiles on one.
    game->Tap("ShuffleButton");
    Wait(1);
    EXPECT_TRUE(std::ranges::is_permutation(places(), before));
    EXPECT_EQ(places() == before, level == 11);
  }
}

TEST_F(StoryBoardTest, TheBottomBarLeavesNoHoleWhereAButtonIsStillToCome) {
  // The centres of the bar's buttons on screen, left to right, less the screen's middle.
  const auto bar = [] {
    std::vector<float> centres;
    for (const char* button : {"ExtraButton", "ShuffleButton", "BombButton"}) {
      // A button that the level does not have yet is skipped, so the list may hold fewer than
      // three centres.
      if (const auto seen = Sight().Find(button)) centres.push_back(seen->pixels.Center().x);
    }
    for (float& x : centres) x -= Screen::WindowSize().x / 2;
    return centres;
  };
  for (const int level : {4, 5, 9}) {
    SCOPED_TRACE(level);
    Enter(level);
    Wait(1);
    const std::vector<float> centres = bar();
    ASSERT_FALSE(centres.empty());
    // The outer two must lie equally far from the middle, and the loop below wants equal gaps:
    // -100, 0 and 100 would pass, -100, 0 and 150 would not. A lone button is both first and last,
    // so it must stand in the middle itself.
    EXPECT_NEAR(centres.front() + centres.back(), 0, 1);
    for (size_t i = 1; i + 1 < centres.size(); ++i)
      EXPECT_NEAR(centres[i] - centres[i - 1], centres[i + 1] - centres[i], 1);
    Shot(fmt::format("bottom_bar_{}", level));
  }
}

TEST_F(StoryBoardTest, ARunOfMissesPulsesTheBombAndOffersTheSpinForAWhile) {
  Enter(9);
  const Handle<Node> bomb = Board().hud->bombButton->Find("Icon");
  for (int miss = 1; miss <= 7; ++miss) {
    // Looked at before each guess, so this covers the board after none to four misses.
    EXPECT_FALSE(miss <= 5 && Sees("LuckySpinButton"));
    // No word, so it costs no tile and can be missed with again and again.
    Guess("KCLU");
    if (miss <= 5) {
      EXPECT_EQ(bomb->Scale().x > 1, miss == 5);
    }
  }
  EXPECT_TRUE(CanTap("LuckySpinButton"));
  Wait(9);
  EXPECT_FALSE(CanTap("LuckySpinButton"));
}

// Level 8 is WALL among WALLK, with a hint on its W and a coin on its K.
TEST_F(StoryBoardTest, AMarkedTilePaysOneCoinHoweverOftenItIsTapped) {
  ConfigureHost(R"({"gamePlayTestGroup": 4})");
  Enter(8, 100, 1);
  Wait(1.6);
  Shot("board_reward_mark");
  // The K is the fifth tile of WALLK. Its pixel is read before the bomb goes off, so the taps need
  // no tile to be there still.
  const Vec2 marked = PixelOf(Board().operatingZone->letterBoxes.at(4));
  Tap("BombButton");
  Wait(0.45);
  game->Tap(marked);
  game->Tap(marked);
  Wait(4);
  EXPECT_EQ(Row(), "w___");
  // The bomb was a free one, so the one coin above 100 comes from the two taps.
  EXPECT_EQ(Coins(), 101);
}

TEST_F(StoryBoardTest, TheHostHearsHowTheLevelWent) {
  ConfigureHost(R"({"gamePlayTestGroup": 3})");
  Enter(9);
  EXPECT_EQ(TextOf("Content/Tips"), "Behind bars, with\none vowel");
  Shot("board_tips");
  Guess("KCLU");
  Guess("KCLU");
  Guess("LUCK");
  Bomb();
  WinLevel();
  // Searched as one text, so other calls may stand before, between or after the two that matter.
  const std::string calls = Json::Array(Host::TakeCalls()).Dump();
  EXPECT_NE(calls.find(R"("game","bomb","9")"), calls.npos);
  EXPECT_NE(calls.find(R"("level_finish","L0009_0009","2@1@1")"), calls.npos);
}

}  // namespace
}  // namespace brisvane
