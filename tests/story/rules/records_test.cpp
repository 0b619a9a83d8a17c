/*
 * Checks the records in which the story keeps its progress, and the rules for colouring a guess
 * and filling a typed answer. The first two tests run their expectations on both copies that
 * ReadSample returns, so a field lost in writing fails on the second. The others build their
 * objects in memory and need no file.
 */
#include "engine/storage/serializer.h"
#include "story/rules/answer_info.h"
#include "story/rules/extra_words_manager.h"
#include "story/rules/level_progress_info.h"
#include "support/engine_test.h"
#include "support/fixtures.h"

namespace brisvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using enum ColorState;

// A sample file's record, as read and as read again after we have written it.
template <class T>
std::array<T, 2> ReadSample(const char* file) {
  const T record = Deserialize<T>(ReadFixture(file));
  return {record, Deserialize<T>(Serialize(record))};
}

TEST(StoryRecords, ReadTheLevelStateOfEarlierInstalls) {
  for (const LevelProgressInfo& state : ReadSample<LevelProgressInfo>("saves/lvlpgr.dat")) {
    EXPECT_EQ(std::tie(state.LevelOrder, state.Letters, state.Answer, state.HintLetter, state.FrozenPlies),
              std::tuple(26, "TEAMRS", "TEAM", "T", 2));
    EXPECT_EQ(std::tie(state.useBombCount, state.exp, state.KeepLetterOrder),
              std::tuple(1, "A side in a game", true));
    ASSERT_EQ(state.NumberOfUserAnswers(), 2);
    // Against the answer TEAM, the E and A of MEAT stand in their right places and are BLUE, while
    // M and T stand in each other's and are YELLOW. Colours are keyed by place, from 0.
    EXPECT_THAT(*state.GetUserAnswer(0),
                FieldsAre("MEAT", WordState::WRONG_ANSWER,
                          ElementsAre(Pair(0, YELLOW), Pair(1, BLUE), Pair(2, BLUE), Pair(3, YELLOW))));
    EXPECT_EQ(state.GetUserAnswer(1)->GetColorState(0), GRAY);
  }
}

TEST(StoryRecords, ReadTheChallengeAndExtraWordsOfEarlierInstalls) {
  for (const auto& challenge : ReadSample<ChallengeLevelProgressInfo>("saves/cglvlpgr.dat")) {
    EXPECT_EQ(std::tie(challenge.Day, challenge.LevelOrder), std::tuple(3, 2));
    EXPECT_EQ(challenge.levelProgressInfo->Letters, "LOCKED");
    EXPECT_EQ(challenge.levelProgressInfo->exp, "");
  }
  for (const auto& extras : ReadSample<ExtraWordsProgressInfo>("saves/extwordpgr.dat")) {
    EXPECT_EQ(extras.rewardedCount, 1);
    // The single record marked true agrees with the rewardedCount of 1.
    EXPECT_THAT(extras.extraWordRecords, ElementsAre(FieldsAre(4, "ACT", true), FieldsAre(26, "MEAT", false),
                                                     FieldsAre(26, "SEAM", false)));
  }
}

TEST(StoryRecords, AGuessColoursEachOfItsPlacesOnce) {
  UserAnswerState guess{"CAT"};
  guess.PutCharState(0, GRAY);
  // CAT has the places 0 to 2, so a colour for place 3 is dropped without an error.
  guess.PutCharState(3, BLUE);
  // Putting is for places without a colour; a second put on the same place throws.
  EXPECT_THROW(guess.PutCharState(0, BLUE), std::logic_error);
  guess.ChangeCharState(0, YELLOW);
  // Changing works the other way round: place 1 has no colour yet, so it stays None.
  guess.ChangeCharState(1, YELLOW);
  EXPECT_EQ(guess.GetColorState(0), YELLOW);
  EXPECT_EQ(guess.GetColorState(1), None);
  EXPECT_EQ(guess.GetColorState(3), None);
}

TEST(StoryRecords, TypingFillsTheGapsFirst) {
  const auto letter = [](char c) { return LetterInfo::Create(c, 0, None); };
  AnswerInfo typed;
  // Inserting at place 2 of an empty answer leaves gaps at 0 and 1, which count towards the size
  // but not as letters.
  typed.Insert(2, letter('T'));
  EXPECT_EQ(typed.Letters.size(), 3u);
  EXPECT_EQ(typed.NumLetters(), 1);
  // A and C fill the gaps at 0 and 1, and S goes to the end, which gives ACTS. The swap turns that
  // into CATS.
  for (const char c : {'A', 'C', 'S'}) typed.Append(letter(c));
  typed.Swap(0, 1);
  EXPECT_EQ(typed.Value(), "CATS");

  // Places beyond the four letters do no harm: the swap with 5 does not throw, and a backspace at
  // 6 returns false. After the backspace at 2 neither T nor S is left.
  typed.Swap(3, 5);
  EXPECT_FALSE(typed.BackSpace(6));
  EXPECT_TRUE(typed.BackSpace(2));
  EXPECT_EQ(typed.Value(), "CA");
  EXPECT_EQ(typed.NumLetters(), 2);
}

}  // namespace

}  // namespace brisvane
