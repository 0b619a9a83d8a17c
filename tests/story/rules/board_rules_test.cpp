/*
 * Checks the rules of the board as functions of their input: the colours and verdict of a guess,
 * bombs, hints, the lucky spin, and the places of tiles and cells. Most cases are tables of inputs
 * and expected results, with colours, rows and similar results folded into short strings so that a
 * failure reads at a glance.
 */
#include "frame/base/keep_alive.h"
#include "story/rules/board_layout.h"
#include "story/rules/currency_manager.h"
#include "story/rules/game_data.h"
#include "story/rules/guess_rules.h"
#include "story/rules/help_rules.h"
#include "support/engine_test.h"
#include "support/fake_host.h"

namespace brisvane {
namespace {

using BoardRulesTest = EngineTest;

// A letter for each position: gray, blue or yellow.
std::string ColorsOf(const Judgement& judgement) {
  std::string colors;
  for (const auto& [position, color] : judgement.answerState.CharStateDict)
    colors += "-GBY"[static_cast<int>(color)];
  // The enum's value is the index, so 1, 2 and 3 give G, B and Y, and a dash would betray a 0.
  return colors;
}

LevelProgressInfo Level(std::string answer, std::string letters, std::string hints = "") {
  return {1, std::move(answer), std::move(letters), std::move(hints), false, "", ""};
}

// A letter is coloured only as often as the answer holds it. MEET against TEAM: the first E is in
// place and blue, the second finds no E left and is gray. E is still not useless, since that list
// takes only letters the answer lacks altogether.
TEST_F(BoardRulesTest, ColoursRationRepeatedLetters) {
  const struct {
    const char *answer, *guess, *colors, *useless, *correct;
  } cases[] = {
      {"CANE", "ACNE", "YYBB", "", "ACNE"},     {"TEAM", "MEET", "YBGY", "", "MT"},
      {"SEEN", "NEED", "YBBG", "D", "N"},       {"BOOK", "OOZE", "YBGG", "ZE", ""},
      {"EERIE", "EMBER", "BGGYY", "MB", "EER"}, {"LATE", "TOOT", "YGGG", "OO", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.guess);
    const Judgement judgement = CheckUserAnswerChar(each.guess, each.answer);
    EXPECT_EQ(ColorsOf(judgement), each.colors);
    EXPECT_EQ(judgement.uselessLetters, each.useless);
    EXPECT_EQ(judgement.correctLetters, each.correct);
  }
  // This variant gives no blue: P leads both words and is yellow all the same.
  EXPECT_EQ(ColorsOf(CheckUserAnswerB("POT", "PLANT")), "YGY");
}

TEST_F(BoardRulesTest, OnlyTheSideStoryWantsItsAnswerInTheDictionary) {
  GameData::Init();
  // XQZ is no word, yet equalling the answer is enough in the story and the challenge. The side
  // story turns it down even so.
  EXPECT_EQ(JudgeStoryGuess(5, "XQZ", "XQZ").answerState.wordState, WordState::CORRECT_ANSWER);
  EXPECT_EQ(JudgeChallengeGuess("XQZ", "XQZ").answerState.wordState, WordState::CORRECT_ANSWER);
  EXPECT_EQ(JudgeSideStoryGuess("XQZ", "XQZ").answerState.wordState, WordState::ILLEGAL_WORD);
}

TEST_F(BoardRulesTest, TheThirdLevelsAnswerDodgesTheFirstGuess) {
  GameData::Init();
  // The C comes out gray although guess and answer are equal; EAT then wins while CAT is still the
  // answer passed in.
  EXPECT_EQ(ColorsOf(JudgeStoryGuess(3, "CAT", "CAT")), "GBB");
  EXPECT_EQ(JudgeStoryGuess(3, "EAT", "CAT").answerState.wordState, WordState::CORRECT_ANSWER);
}

TEST_F(BoardRulesTest, TheFirstBombSparesTwoLettersAndLaterOnesTakeOne) {
  // CXQAZWTK has five spares, X, Q, Z, W and K, so the first bomb takes three and leaves two. With
  // only two spares it still takes one, and with none it takes nothing.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"CXQAZWTK", 0, "XQZ"}, {"CATXQX", 0, "X"}, {"CATXQ", 0, "X"}, {"CATWKZQ", 1, "W"}, {"CAT", 0, ""}};
  for (const auto& [letters, bombsUsed, taken] : cases) {
    LevelProgressInfo level = Level("CAT", letters);
    level.useBombCount = bombsUsed;
    EXPECT_EQ(LettersToBomb(level), taken) << letters;
  }
}

TEST_F(BoardRulesTest, HintsFillTheAnswerFromTheLeft) {
  LevelProgressInfo level = Level("NEED", "NEED", "E");
  while (const auto letter = NextHintLetter(level)) level.HintLetter += *letter;
  // The given E fills the first E of NEED, so the open places from the left are N, the second E
  // and D. The loop ends when no letter is left to give.
  EXPECT_EQ(level.HintLetter, "ENED");
  EXPECT_EQ(RevealedPositions(Level("BANANA", "", "AA")),
            (std::vector{false, true, false, true, false, false}));
}

TEST_F(BoardRulesTest, TheLuckySpinComesEverMoreRarelyAndOnlyToThePoor) {
  FakeHost::Connect();
  CreateKeepAliveObject("AndroidAdBridge");
  LuckySpinCounter counter;
  // Returns the miss that brought an offer, or 0 when 40 misses brought none. The counter is
  // shared between calls, so one call carries on where the last stopped.
  const auto missesUntilOffer = [&](int level) {
    for (int misses = 1; misses <= 40; ++misses) {
      counter.CountMiss();
      if (counter.TakeOffer(level)) return misses;
    }
    return 0;
  };
  // Brings the balance to exactly 299, the last one that still gets offers; the single diamond
  // added below ends them.
  CurrencyManager::AddDiamond(299 - CurrencyManager::DiamondCount());
  // The gaps vary within their ranges, hence many visits. Each EnterLevel starts again at the
  // shortest range.
  for (int visit = 0; visit < 20; ++visit) {
    counter.EnterLevel();
    for (const auto& [fewest, most] : {std::pair{5, 7}, {11, 20}, {21, 30}}) {
      const int misses = missesUntilOffer(4);
      EXPECT_TRUE(misses >= fewest && misses <= most) << misses;
    }
  }
  EXPECT_EQ(missesUntilOffer(3), 0);
  CurrencyManager::AddDiamond(1);
  EXPECT_EQ(missesUntilOffer(4), 0);
}

TEST_F(BoardRulesTest, TilesStandInCentredRows) {
  const std::map<int, std::string> rowSizes = {{0, ""},     {5, "5"},    {6, "42"},   {8, "44"},
                                               {9, "54"},   {10, "55"},  {11, "443"}, {12, "444"},
                                               {13, "553"}, {15, "555"}, {16, "5551"}};
  for (const auto& [letters, expected] : rowSizes) {
    std::map<float, int> rows;
    // Negating y makes the map list the rows from the top down, as the expected digits do.
    for (const Vec2 slot : TileLayout::Slots(letters)) ++rows[-slot.y];
    std::string sizes;
    for (const auto& row : rows) sizes += std::to_string(row.second);
    EXPECT_EQ(sizes, expected);
  }
  EXPECT_EQ(TileLayout::Slots(7).front(), Vec2(-291, 101));
  EXPECT_EQ(TileLayout::Slots(7).back(), Vec2(194, -101));
  // The sixteenth tile is not centred: it stands under the left end of a row of five, two steps of
  // 194 from the middle.
  EXPECT_EQ(TileLayout::Slots(16).back(), Vec2(-388, -404));
}

TEST_F(BoardRulesTest, CellsShrinkToFitTheRow) {
  const Vec2 room{900, 120};
  // Five cells are limited by the height of 120. Ten are limited by the width: (900 - 9 * 10) / 10
  // = 81. The cell is 8 higher than wide in both.
  EXPECT_EQ(RowLayout(5, room).cellSize, Vec2(120, 128));
  // The outer cells touch the edges of the room, so the step is (900 - 120) / 4 = 195, and cell 1
  // is one step left of the middle.
  EXPECT_EQ(RowLayout(5, room).CellX(1), -195);
  EXPECT_EQ(RowLayout(10, room).cellSize, Vec2(81, 89));
  EXPECT_EQ(RowLayout(1, room).CellX(0), 0);
}

}  // namespace
}  // namespace brisvane
