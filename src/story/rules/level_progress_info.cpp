/*
 * Builds the starting state of a level for each of the three boards and answers questions about
 * its guesses and tiles. The public generators differ only in how they find the shipped level;
 * Generate then deals the tiles and copies the texts, so play can change the state without
 * touching the content.
 */
#include "story/rules/level_progress_info.h"

#include "frame/helpers/records.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

constexpr std::array kTwoPlyLevels{26, 30, 35, 39};

// Given letters are used as they stand. Otherwise the answer's own letters come first, so that it
// can be spelled, and supply letters fill up to LettersNum: an answer of 5 with LettersNum 12 gets
// 7 more. Each draw is passed the tiles so far.
std::string DealTiles(const LevelVO& level) {
  if (!level.GiveLetters.empty()) return level.GiveLetters;
  std::string tiles = level.Answer;
  for (int i = level.LengthOfAnswer(); i < level.LettersNum; ++i) tiles += GameData::GetSupplyLetter(tiles);
  return tiles;
}

LevelProgressRef Generate(int levelOrder, const LevelVO* level) {
  // The lookups give null for a level they do not find, and this check comes before the pointer is
  // used.
  if (!level) throw std::out_of_range(fmt::format("There is no level {}", levelOrder));
  return std::make_shared<LevelProgressInfo>(levelOrder, level->Answer, DealTiles(*level), level->Hint,
                                             level->KeepLetters, level->RewardLetters, level->Exp);
}

}  // namespace

// The plies depend on the order number alone: two for those in kTwoPlyLevels, one for the rest.
LevelProgressInfo::LevelProgressInfo(int order, std::string answer, std::string letters,
                                     std::string hintLetter, bool keepOrder, std::string rewardLetters,
                                     std::string exp)
    : LevelOrder(order),
      Letters(std::move(letters)),
      Answer(std::move(answer)),
      HintLetter(std::move(hintLetter)),
      FrozenPlies(std::ranges::count(kTwoPlyLevels, order) > 0 ? 2 : 1),
      RewardLetters(std::move(rewardLetters)),
      exp(std::move(exp)),
      KeepLetterOrder(keepOrder) {}

LevelProgressRef LevelProgressInfo::GenerateInfo(int levelOrder) {
  return Generate(levelOrder, GameData::GetLevelInfoByOrder(levelOrder));
}

LevelProgressRef LevelProgressInfo::GenerateChallengeInfo(int day, int levelOrder) {
  return Generate(levelOrder, ChallengeGameData::GetLevelInfoByOrder(day, levelOrder));
}

// The level's id becomes LevelOrder in the new state.
LevelProgressRef LevelProgressInfo::GenerateSideStoryInfo(int levelOrder) {
  return Generate(levelOrder, GameData::GetLevelInfoById(levelOrder));
}

const UserAnswerState* LevelProgressInfo::GetUserAnswer(int index) const {
  return RecordAt(UserAnswerStates, index);
}

// Compares whole words exactly, whatever the guess was judged to be.
bool LevelProgressInfo::Contains(std::string_view word) const {
  return FirstWith(UserAnswerStates, &UserAnswerState::Word, word) != nullptr;
}

// Counting matters for repeated letters: HELLO needs two L tiles, not just one.
bool LevelProgressInfo::LettersContainAnswer() const {
  return std::ranges::all_of(Answer, [&](char letter) {
    return std::ranges::count(Letters, letter) >= std::ranges::count(Answer, letter);
  });
}

// The day and order are kept beside the inner state, which does not know its day.
std::shared_ptr<ChallengeLevelProgressInfo> ChallengeLevelProgressInfo::GenerateInfo(int day,
                                                                                     int levelOrder) {
  return std::make_shared<ChallengeLevelProgressInfo>(
      ChallengeLevelProgressInfo{day, levelOrder, LevelProgressInfo::GenerateChallengeInfo(day, levelOrder)});
}

}  // namespace brisvane
