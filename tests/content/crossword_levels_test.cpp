/*
 * Checks the shipped crossword levels as content: each must form one connected grid whose words
 * are real, distinct and spellable from its letters. The test lays the answers out on a map of
 * cells, reads the words back from that map and compares the two, then clears the grid from one
 * cell to prove it hangs together.
 */
#include "crossword/rules/cross_game_data.h"
#include "story/rules/game_data.h"
#include "support/rules_test.h"

namespace brisvane::CrossChallenge {
namespace {

using Letters = std::map<GridPlace, char>;

// Every run of two or more letters, across and down.
std::multiset<std::string> WordsRead(const Letters& grid) {
  std::multiset<std::string> words;
  for (const auto& [start, letter] : grid) {
    for (const GridPlace step : {GridPlace{1, 0}, GridPlace{0, 1}}) {
      // A cell with a neighbour before it lies inside a run, which is read from its first letter
      // only.
      if (grid.contains({start.x - step.x, start.y - step.y})) continue;
      std::string word;
      for (GridPlace at = start; grid.contains(at); at = {at.x + step.x, at.y + step.y}) word += grid.at(at);
      if (word.size() > 1) words.insert(word);
    }
  }
  return words;
}

// Removes the cell and all cells reachable from it by sides. Erasing before the recursion is what
// makes it end.
void EraseConnected(Letters& grid, GridPlace at) {
  if (grid.erase(at) == 0) return;
  for (const auto [x, y] : {GridPlace{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
    EraseConnected(grid, {at.x + x, at.y + y});
}

// Takes copies because both must be sorted. Repeated letters count: a word with two Os needs two
// Os on the wheel.
bool IsSpellable(std::string word, std::string letters) {
  std::ranges::sort(word);
  std::ranges::sort(letters);
  return std::ranges::includes(letters, word);
}

using CrosswordContentTest = RulesTest;

TEST_F(CrosswordContentTest, EveryLevelIsOneSoundGridSpeltFromItsWheel) {
  GameData::Init();
  ASSERT_EQ(CrossGameData::LevelCount(), 365);
  size_t wheel = 3;
  for (int order = 1; order <= CrossGameData::LevelCount(); ++order) {
    SCOPED_TRACE(fmt::format("CrossLevels, level {}", order));
    const LevelInfo& level = *CrossGameData::GetLevelInfoByOrder(order);
    // Compares with the previous wheel and stores this one in the same step, so wheels never
    // shrink; the check after the loop makes the last one 8.
    EXPECT_GE(level.Letters.size(), std::exchange(wheel, level.Letters.size()));
    Letters grid;
    std::set<std::string> answers;
    for (const AnswerVO& answer : level.AnswerInfos) {
      EXPECT_TRUE(answers.insert(answer.Word).second && GameData::ContainsWord(answer.Word) &&
                  IsSpellable(answer.Word, level.Letters))
          << answer.Word;
      auto letter = answer.Word.begin();
      for (const GridPlace at : answer.Places()) {
        EXPECT_TRUE(at.x >= 0 && at.x < level.NumX && at.y >= 0 && at.y < level.NumY) << answer.Word;
        // Where words cross, emplace keeps the letter already there, so the comparison fails
        // unless both words agree on it.
        EXPECT_EQ(grid.emplace(at, *letter).first->second, *letter) << answer.Word;
        ++letter;
      }
    }
    EXPECT_THAT(answers.size(), testing::AllOf(testing::Ge(3u), testing::Le(12u)));
    // Both sides are sorted. A word formed by accident between neighbours, or one that reads
    // twice, makes the lists differ.
    EXPECT_THAT(WordsRead(grid), testing::ElementsAreArray(answers));
    EraseConnected(grid, grid.begin()->first);
    EXPECT_TRUE(grid.empty());
  }
  EXPECT_EQ(wheel, 8u);
}

}  // namespace
}  // namespace brisvane::CrossChallenge
