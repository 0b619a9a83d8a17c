/*
 * Checks the word dice battle: solving and rolling boards, hints, scoring, the robots' pace and
 * strength, ranking, and the event task. Most tests load a small dictionary into the shared
 * WordDiceSlover and then let a DiceBoard find its answers, so the dictionary has to come first.
 * Two tests use the game's own word lists, one to compare the solver with a plain search and one
 * to play whole matches. The robot tests set or build up the record in WordDiceManager and look at
 * the classes it draws.
 */
#include "support/rules_test.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>
#include <sstream>

#include "battle/rules/battle_players.h"
#include "battle/rules/operation_event_task.h"

#include "liveops/rules/activity_helper.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

class BattleRules : public RulesTest {
 protected:
  static DiceBoard BoardOf(const std::vector<std::string_view>& dictionary) {
    WordDiceSlover::Instance().InitDicTree(dictionary);
    DiceBoard board;
    // Four rows of four: QITE, XSRA, XXNL, XXXX. The X cells are filler that the words of these
    // tests never use.
    board.letters = "QITEXSRAXXNLXXXX";
    board.GetAllAnswers();
    return board;
  }

  // The classes of one draw of robots, sorted by the multiset, so that tests need not care which
  // seat got which class.
  static std::multiset<int> Classes() {
    std::multiset<int> classes;
    for (const auto& robot : WordDiceManager::Instance().GenerateRobotCapacity())
      classes.insert(robot.robotLevel);
    return classes;
  }
};

// A plain search, apart from the solver's: does a path of touching cells, none twice, spell the word?
bool CanTrace(const LetterGrid& board, std::string_view rest, int cell, std::vector<bool>& used) {
  // A cell can read as more than one letter: Q reads as QU, which is how QUITE fits on the cells
  // Q, I, T, E.
  const std::string reading = board.Reading(cell);
  if (used[cell] || !rest.starts_with(reading)) return false;
  rest.remove_prefix(reading.size());
  if (rest.empty()) return true;
  used[cell] = true;
  bool found = false;
  // The cell itself passes the touching test as well, but it is marked used by now and the call
  // refuses it.
  for (int next = 0; next < board.row * board.col && !found; ++next) {
    const bool touches = std::abs(next / board.col - cell / board.col) <= 1 &&
                         std::abs(next % board.col - cell % board.col) <= 1;
    found = touches && CanTrace(board, rest, next, used);
  }
  // Freed on the way back, since another path may still need this cell.
  used[cell] = false;
  return found;
}

bool CanTrace(const LetterGrid& board, std::string_view word) {
  std::vector<bool> used(board.letters.size());
  for (int cell = 0; cell < std::ssize(board.letters); ++cell) {
    if (CanTrace(board, word, cell, used)) return true;
  }
  return false;
}

TEST_F(BattleRules, TheSolverAgreesWithAPlainSearchOfEveryWordOfTheDictionary) {
  WordDiceSlover::Instance().ReadDicLetters();
  EXPECT_LT(WordDiceSlover::Instance().TreeBytes(), 16u << 20);
  std::vector<std::string> dictionary;
  for (int length = 3; length <= 15; ++length) {
    std::istringstream list(Content::Text(fmt::format("Word/L_{}", length)));
    for (std::string word; list >> word;) dictionary.push_back(word);
  }
  DiceBoard board;
  for (int round = 0; round < 6; ++round) {
    board.Roll();
    EXPECT_GE(std::ranges::count_if(board.letters, [](char c) { return std::strchr("AEIOU", c); }), 3);
    // Random boards may have no Q, so half of the rounds put one beside an I, in cells 5 and 6, to
    // try its two-letter reading.
    if (round % 2) board.letters.replace(5, 2, "QI");
    board.GetAllAnswers();
    std::vector<std::string> traced, solved;
    for (const std::string& word : dictionary) {
      if (CanTrace(board, word)) traced.push_back(word);
    }
    for (const auto& answer : board.vaildsWords) {
      solved.push_back(answer.word);
      // The path found for an answer must also read back as that same word.
      EXPECT_EQ(board.WordOf(board.FindPath(answer.word)), answer.word);
    }
    EXPECT_THAT(solved, testing::UnorderedElementsAreArray(traced)) << board.letters;
  }
}

TEST_F(BattleRules, OnlyAFirstBoardOfFewerThanFiftyWordsIsRolledAgain) {
  constexpr uint64_t kSeed = 7;
  const auto roll = [](const std::vector<std::string>& dictionary) {
    WordDiceSlover::Instance().InitDicTree({dictionary.begin(), dictionary.end()});
    // The same seed for each call, so the boards differ only through the dictionary and their
    // letters can be compared.
    Random::SeedRun(kSeed);
    DiceBoard board;
    board.Roll();
    return board;
  };
  // With every three letters a word, the first board is rich and shows itself.
  std::vector<std::string> threes;
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b)
      for (char c = 'A'; c <= 'Z'; ++c) threes.push_back({a, b, c});
  const DiceBoard first = roll(threes);
  // With fewer than 50 words, the resize below would pad the list with empty ones instead of
  // cutting it.
  ASSERT_GE(first.vaildsWords.size(), 50u);
  std::vector<std::string> itsWords;
  for (const auto& answer : first.vaildsWords) itsWords.push_back(answer.word);

  itsWords.resize(50);
  EXPECT_EQ(roll(itsWords).letters, first.letters);
  itsWords.resize(49);
  const DiceBoard second = roll(itsWords);
  EXPECT_NE(second.letters, first.letters);
  // With no words at all the second board still stands, so a poor board is rolled again only once.
  EXPECT_EQ(roll({}).letters, second.letters);
}

TEST_F(BattleRules, TheHintPicksFromTheBetterHalfButNeverTheBest) {
  // With 10 open words, scored 0 to 9, the draw stays within 5 to 8. With 2 or 1 open, the better
  // half is a single word, so there the best one does come up.
  const std::pair<int, std::set<int>> cases[] = {{10, {5, 6, 7, 8}}, {3, {1}}, {2, {1}}, {1, {0}}};
  for (const auto& [open, expected] : cases) {
    DiceBoard board;
    for (int i = 0; i < open; ++i) board.vaildsWords.push_back({fmt::format("W{}", i), i});
    // The top score belongs to a word already found, so it would show up in picked if found words
    // were not left out.
    board.vaildsWords.push_back({"TAKEN", open});
    board.foundedWords["TAKEN"] = open;
    std::set<int> picked;
    for (int draw = 0; draw < 200; ++draw) picked.insert(board.PickHint()->score);
    EXPECT_EQ(picked, expected) << open;
  }
}

TEST_F(BattleRules, WordsScoreByLengthAndAreClaimedOnce) {
  DiceBoard board = BoardOf({"IT", "QUITE", "QUIT", "QIT", "S-T", "SITE", "SNARL", "TRIST", "", "TEA"});
  // QUITE, QUIT, SITE and SNARL. IT is too short, QIT fails because Q reads as QU, and TRIST would
  // need the one T twice. TEA could be spelled but stands after the empty entry, and it adds
  // nothing.
  EXPECT_EQ(board.allScore, 2 + 1 + 1 + 2);
  EXPECT_EQ(WordDiceSlover::Instance().GetScoreOf("QUI"), 0);
  EXPECT_EQ(WordDiceSlover::GetScoreOfLength(12), 11);
  EXPECT_EQ(board.PickHint()->score, 2);
  EXPECT_EQ(board.GetRobotoWordByLength(4)->word, "QUIT");
  // The robot's pick above has already claimed the word, so the player comes too late.
  EXPECT_FALSE(board.CheckAnswer("QUIT"));
  for (const char* word : {"QUITE", "SITE", "SNARL"}) EXPECT_TRUE(board.CheckAnswer(word));
  EXPECT_FALSE(board.PickHint());

  DiceBoard::Path path;
  // Cells 4 and 1 do not touch 3, the second 3 is already in the path and 16 is off the board;
  // only 6 and then 9 extend it.
  for (const int cell : {3, 4, 1, 6, 3, 16, 9}) board.TryAddLetter(path, cell);
  EXPECT_THAT(path, ElementsAre(3, 6, 9));
}

TEST_F(BattleRules, ARobotKeepsToItsStepsAndALosingStreakBrakesIt) {
  DiceBoard board = BoardOf({"TEA", "SIT", "SITE", "QUIT"});
  WordDiceBattlePlayerInfo robot(1, {}, 50);
  // Waits of 5, 4 and 6 seconds and word lengths of 3 and 4. The first word comes between 4.9 and
  // 5.1 seconds, and the second is due by 10.
  robot.SetAbility({1, {5, 4, 6}, {3, 4}, 1});
  const double start = robot.lastOperationTimeStamp;
  EXPECT_FALSE(robot.TakeWord(board, start + 4.9, 0));
  EXPECT_EQ(robot.TakeWord(board, start + 5.1, 0)->word, "TEA");
  robot.score = 8;
  EXPECT_FALSE(robot.TakeWord(board, start + 10, 5));
  EXPECT_EQ(robot.TakeWord(board, start + 10, 4)->word, "QUIT");
  // Both lengths are spent by now, so there is no third word, although SIT and SITE are still
  // open.
  EXPECT_FALSE(robot.TakeWord(board, start + 30, 0));
}

TEST_F(BattleRules, TiesGoToThePlayerOrElseToTheSecondRobot) {
  // A tied winner gets one point more, 12 to 13, and a tie at 0 gives the player 1. The clear
  // winner in seat 1 keeps its 12.
  const std::tuple<std::array<int, 4>, int, int> cases[] = {
      {{12, 12, 9, 7}, 0, 13}, {{7, 12, 12, 3}, 2, 13}, {{5, 12, 9, 0}, 1, 12}, {{0, 0, 0, 0}, 0, 1}};
  for (const auto& [scores, winner, points] : cases) {
    std::vector<WordDiceBattlePlayerInfo> players;
    for (int seat = 0; seat < kBattleSeats; ++seat)
      players.emplace_back(seat, MatchPlayerInfo(), 12).score = scores[seat];
    RankPlayers(players);
    // The winner is sorted to the front, and Order still tells the seat it came from.
    EXPECT_EQ(players[0].Order, winner);
    EXPECT_EQ(players[0].score, points);
  }
}

TEST_F(BattleRules, TheRobotsFollowThePlayersRecordAcrossRestarts) {
  const std::multiset<int> first = Classes();
  EXPECT_EQ(std::set(first.begin(), first.end()).size(), 3u);
  EXPECT_LE(*first.rbegin(), 4);
  for (int win = 0; win < 6; ++win) WordDiceManager::Instance().LevelFinish(true);
  // The wins must survive in the stored record, as the manager starts anew here.
  Restart();
  EXPECT_THAT(Classes(), ElementsAre(2, 3, 4));
  for (int loss = 0; loss < 3; ++loss) WordDiceManager::Instance().LevelFinish(false);
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(Classes().count(4), 1u);
  WordDiceManager::Instance().WinLevelCount = 8.5f;
  EXPECT_THAT(Classes(), ElementsAre(6, 7, 8));
  // A level above the highest class gives that class, 8.
  EXPECT_EQ(WordDiceManager::Instance().GetRobotCapacityByLevel(12).robotLevel, 8);
}

// As floats, 7/10 and 9/10 lie slightly below the doubles 0.7 and 0.9, so comparing a float
// quotient with a double bound of that value would choose a lower class.
TEST_F(BattleRules, TheOddsChooseTheClassesInSinglePrecision) {
  const std::tuple<float, int, std::multiset<int>> cases[] = {
      {2.5f, 6, {1, 2, 3}}, {3, 6, {2, 3, 4}}, {7, 10, {4, 5, 6}}, {9, 10, {6, 7, 8}}};
  for (const auto& [wins, battles, classes] : cases) {
    WordDiceManager::Instance().WinLevelCount = wins;
    WordDiceManager::Instance().TotalLevelCount = battles;
    EXPECT_EQ(Classes(), classes) << wins << "/" << battles;
  }
}

// The means go into the test's report, for docs/content.md.
TEST_F(BattleRules, EachClassOutscoresTheOneBelow) {
  constexpr int kMatches = 200;
  WordDiceSlover::Instance().ReadDicLetters();
  std::vector<DiceBoard> boards(kMatches);
  for (DiceBoard& board : boards) board.Roll();
  int below = 0;
  for (int level = 1; level <= 8; ++level) {
    int total = 0;
    // A copy for each match, so that the classes all meet the same boards with no word taken yet.
    for (DiceBoard board : boards) {
      WordDiceBattlePlayerInfo robot(1, {}, board.allScore);
      robot.SetAbility(WordDiceManager::Instance().GetRobotCapacityByLevel(level));
      const double start = robot.lastOperationTimeStamp;
      for (double time = 0; time < 60; time += Clock::kFixedStep) {
        if (const auto* word = robot.TakeWord(board, start + time, 0)) robot.AddScore(word->score);
      }
      total += robot.score;
    }
    RecordProperty(fmt::format("class{}", level), fmt::format("{:.1f}", 1.0 * total / kMatches));
    // The exchange stores this total for the next class and compares it with the one before; class
    // 1 only has to beat 0.
    EXPECT_GT(total, std::exchange(below, total));
  }
}

TEST_F(BattleRules, TheTaskCountsByItsTypeAndFollowsTheSlot) {
  const auto start = [](int id, const char* type) -> OperationEventTask& {
    const char* detail =
        R"({{"id": {}, "name": "WordDice", "target_type": "{}", "targets": [{{"target": 2}}]}})";
    ActivityHelper::SetCurrentActivity(
        ActivityType::Battle,
        std::make_shared<ActivityDetail>(*Json::Parse(fmt::format(fmt::runtime(detail), id, type))), 100);
    return OperationEventTask::Instance();
  };
  OperationEventTask& task = start(1, "win");
  // A lost match does not count for a "win" task, while the "collect" task further down does count
  // one.
  EXPECT_FALSE(task.EventFinish(false));
  // The target is 2, so the third win finds the task full.
  for (const bool counts : {true, true, false}) EXPECT_EQ(task.EventFinish(true), counts);
  task.SetClaimed(2);
  EXPECT_TRUE(start(2, "collect").EventFinish(false));
  EXPECT_EQ(OperationEventTask::Instance().currentProgress, 1);
  // The claim made under id 1 is back after id 2 was current, so the two keep separate records.
  EXPECT_TRUE(start(1, "win").IsClaimed(2));
  // Starting a new run clears what the line above still saw: the progress and the claim on 2.
  task.StartRunIfNew();
  EXPECT_EQ(OperationEventTask::Instance().currentProgress, 0);
  EXPECT_FALSE(task.IsClaimed(2));
}

}  // namespace
}  // namespace brisvane
