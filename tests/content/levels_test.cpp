// The shipped levels, chapters, words and tutorials, read by the game's own loaders.
#include <numeric>

#include "frame/helpers/string_util.h"
#include "story/rules/challenge_game_data.h"
#include "story/rules/game_data.h"
#include "story/rules/guide_vo.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

// Check holds every dealt level to this many tiles, from whichever list the level comes.
constexpr int kMostTiles = 15;
// The longest words that the dictionary holds.
constexpr int kLongestAnswer = 10;
// Both ends of this range are included. Within it a story level has either a hint letter or an
// extra word guide, not both and not neither.
constexpr int kFirstExtraWordGuide = 5;
constexpr int kLastExtraWordGuide = 20;

// Builds a throwaway record with the word as its answer and the letters as its tiles, so that
// extra words and hints are judged by the same method as real answers.
bool Spells(const std::string& letters, const std::string& word) {
  return LevelProgressInfo(0, word, letters, "", false, "", "").LettersContainAnswer();
}

// Loads the story and the daily challenge before each test. Googletest makes a new fixture for
// every test, so the answers seen in one test do not count as duplicates in another.
class LevelContentTest : public RulesTest {
 protected:
  LevelContentTest() {
    GameData::Init();
    ChallengeGameData::Init();
    // Needs the loaded table, so it follows Init. Check compares this pointer by identity: a hard
    // level put in the place of level 3 is another object and must have a clue.
    unexplained = GameData::GetLevelInfoByOrder(3);
  }

  // The level gives the raw texts, and deal gives the record that the player would get for it. The
  // missing level is caught before deal runs, and the ASSERT leaves only this method, so the
  // caller's loop goes on to the next level.
  void Check(const std::string& where, const LevelVO* level, const std::function<LevelProgressRef()>& deal) {
    SCOPED_TRACE(where);
    ASSERT_NE(level, nullptr) << "is missing";
    SCOPED_TRACE(level->Answer);
    const LevelProgressRef state = deal();
    EXPECT_TRUE(state->LettersContainAnswer()) << "cannot be spelled from " << state->Letters;
    EXPECT_LE(state->NumLetters(), kMostTiles);
    EXPECT_TRUE(GameData::ContainsWord(state->Answer)) << "is not in the dictionary";
    // The answer's letters serve as the tiles here, so a hint must be spelled from them. The next
    // check keeps it shorter than the answer: a hint for a word of three letters may show two at
    // most.
    EXPECT_TRUE(Spells(state->Answer, state->HintLetter)) << "has a hint that is not in the answer";
    EXPECT_LT(state->HintLetter.size(), state->Answer.size()) << "hides nothing";
    // An empty reward passes as well, since a search through no letters also ends at npos.
    EXPECT_EQ(state->RewardLetters.find_first_not_of(state->Letters), std::string::npos) << "rewards no tile";
    // The search is for any run of letters, so the answer CAT would also be found in "location".
    // The space keeps the end of the clue and the start of the tip from forming the answer between
    // them.
    EXPECT_FALSE(StringUtil::Contains(StringUtil::ToUpper(level->Exp + " " + level->Tips), level->Answer))
        << "is given away by its clue or tip";
    EXPECT_NE(level->Tips, "") << "has no tip";
    // The two sides must differ: an ordinary level gives false and true, the third tutorial true
    // and false. A clue on level 3 fails just as a missing one elsewhere does.
    EXPECT_NE(level->Exp.empty(), level != unexplained) << "has a clue only if it is not the third tutorial";
    // On a duplicate, emplace keeps the older entry, so the message names the place where the
    // answer was first used.
    const auto [first, isNew] = answers.emplace(level->Answer, where);
    EXPECT_TRUE(isNew) << "is also the answer of " << first->second;
  }

  // Maps each answer to the place that used it first.
  std::map<std::string, std::string> answers;
  // The tutorial of level 3 lets the first guess decide the answer, so no clue could fit.
  const LevelVO* unexplained = nullptr;
};

// All four lists share one map of answers, so a daily answer may not repeat one from the story,
// the hard levels or the side stories.
TEST_F(LevelContentTest, EveryLevelCanBeWonAndHasAnAnswerOfItsOwn) {
  for (int order = 1; order <= GameData::GetLevelsCount(); ++order) {
    // The order is captured but the record is made only when Check calls this, so the remote
    // config must be set before each Check.
    const auto deal = [order] { return LevelProgressInfo::GenerateInfo(order); };
    SetRemoteConfig("");
    const LevelVO* normal = GameData::GetLevelInfoByOrder(order);
    Check(fmt::format("Levels/story.levels, level {}", order), normal, deal);
    SetRemoteConfig(R"({"hdlvl_enable": 1})");
    const LevelVO* hard = GameData::GetLevelInfoByOrder(order);
    // The same pointer means that the hard list leaves this order alone. Checking it again would
    // report the level as a duplicate of itself.
    if (hard != normal) Check(fmt::format("Levels/hard.levels, level {}", order), hard, deal);
  }
  // With no duplicates the story adds one answer per level, so whatever exceeds that count comes
  // from hard levels. This must stay ahead of the loops below, which add answers of their own.
  EXPECT_GE(std::ssize(answers), GameData::GetLevelsCount() + 100) << "Levels/hard.levels replaces too few";

  for (int number = 1; number <= GameData::kLastSideStoryLevel; ++number) {
    const int id = GameData::kSideStoryIdBase + number;
    Check(fmt::format("Levels/side.levels, level {}", number), GameData::GetLevelInfoById(id),
          [id] { return LevelProgressInfo::GenerateSideStoryInfo(id); });
  }

  EXPECT_GE(ChallengeGameData::challengeVoList().NumDays, 365);
  for (int day = 1; day <= ChallengeGameData::challengeVoList().NumDays; ++day) {
    for (int level = 1; level <= ChallengeGameData::kLevelsPerDay; ++level) {
      Check(fmt::format("Levels/daily.levels, day {}, level {}", day, level),
            ChallengeGameData::GetLevelInfoByOrder(day, level),
            [=] { return LevelProgressInfo::GenerateChallengeInfo(day, level); });
    }
  }
}

TEST_F(LevelContentTest, TheStoryStartsShortAndRewardsLettersAllTheWay) {
  constexpr int kShortStart = 6;
  constexpr int kLevelsPerReward = 100;
  int usual = 0;
  int longest = 0;
  std::set<int> rewarded;
  for (int order = 1; order <= GameData::GetLevelsCount(); ++order) {
    const LevelVO& level = *GameData::GetLevelInfoByOrder(order);
    const int length = level.LengthOfAnswer();
    if (order <= kShortStart) {
      EXPECT_EQ(length, 3) << "Levels/story.levels, level " << order;
    }
    // The condition adds 1 for an answer of 4 to 7 letters and 0 for any other.
    usual += length >= 4 && length <= 7;
    longest = std::max(longest, length);
    // Taking one off first puts levels 1 to 100 in group 0 and level 101 in group 1. The set keeps
    // each group once, however many of its levels give a reward.
    if (!level.RewardLetters.empty()) rewarded.insert((order - 1) / kLevelsPerReward);
  }
  // Three quarters, in whole numbers: of 200 levels, 150 are enough, since 600 is not less than
  // 600.
  EXPECT_GE(usual * 4, GameData::GetLevelsCount() * 3) << "most answers have 4 to 7 letters";
  EXPECT_EQ(longest, kLongestAnswer);
  // This counts on a story of whole hundreds: 1000 levels make groups 0 to 9, and all ten must be
  // in the set.
  EXPECT_EQ(std::ssize(rewarded), GameData::GetLevelsCount() / kLevelsPerReward)
      << "a hundred levels pay no coin";
}

TEST_F(LevelContentTest, ChaptersCoverTheStoryAndBothListsAllowItToBeWon) {
  int index = 0;
  int lastLevel = 0;
  for (const ChapterInfo& chapter : GameData::ChapterInfos()) {
    SCOPED_TRACE("Levels/story.chapters, " + chapter.name);
    EXPECT_EQ(chapter.id, ++index);
    // Each chapter starts right after the one before it, and the first at level 1, since lastLevel
    // begins at 0. A gap or an overlap fails here.
    EXPECT_EQ(chapter.startLevel, lastLevel + 1);
    EXPECT_EQ(chapter.endLevel % 10, 0);
    EXPECT_FALSE(chapter.name.empty() || chapter.task.empty() || chapter.NPCSay.empty() ||
                 chapter.playerSay.empty());
    lastLevel = chapter.endLevel;
  }
  EXPECT_EQ(lastLevel, GameData::GetLevelsCount());
  EXPECT_GT(lastLevel, GameData::ESAPE_LEVEL);
  // The last chapter must end at the highest level under either config, or switching lists would
  // move the end of the story.
  for (const char* config : {"", R"({"hdlvl_enable": 1})"}) {
    SetRemoteConfig(config);
    EXPECT_EQ(GameData::GetMaxLevelCount(), lastLevel) << config;
  }
}

TEST_F(LevelContentTest, TheTutorialsFindTheLettersTheyTalkAbout) {
  const LevelProgressRef first = LevelProgressInfo::GenerateInfo(1);
  EXPECT_EQ(first->NumLetters(), 3);
  // Three tiles and three different letters leave neither a spare tile nor a repeated letter.
  EXPECT_EQ(StringUtil::UniquedLength(first->Answer).size(), 3u);

  const LevelProgressRef third = LevelProgressInfo::GenerateInfo(3);
  // These four tiles spell both CAT and EAT, and neither a hint nor a clue favours one of them.
  EXPECT_EQ(std::tie(third->Letters, third->HintLetter, third->exp), std::tuple("CATE", "", ""));
  EXPECT_TRUE(GameData::ContainsWord("CAT") && GameData::ContainsWord("EAT"));

  const LevelProgressRef fourth = LevelProgressInfo::GenerateInfo(4);
  // Looks for a tile whose letter is nowhere in the answer. A second copy of one of the answer's
  // letters would not do.
  EXPECT_NE(fourth->Letters.find_first_not_of(fourth->Answer), std::string::npos)
      << "nothing to bomb on level 4";

  const LevelProgressRef daily = LevelProgressInfo::GenerateChallengeInfo(1, 1);
  EXPECT_EQ(daily->Letters, "CATGEM");
  // Any order of these four letters will do, which leaves the tiles C and G unused.
  EXPECT_TRUE(std::ranges::is_permutation(daily->Answer, std::string("ATEM")));

  const auto guides = ExtraWordGuideVOList::Load().ExtraWordGuides;
  for (int order = kFirstExtraWordGuide; order <= kLastExtraWordGuide; ++order) {
    const bool guided = std::ranges::find(guides, order, &ExtraWordGuideVO::Level) != guides.end();
    // Comparing the two flags catches both mistakes: a level without a hint that has no guide, and
    // a level with a hint that has one.
    EXPECT_EQ(guided, GameData::GetLevelInfoByOrder(order)->Hint.empty())
        << "Levels/ExtraWordGuide, level " << order;
  }
  for (const ExtraWordGuideVO& guide : guides) {
    const LevelProgressRef state = LevelProgressInfo::GenerateInfo(guide.Level);
    for (const std::string& word : guide.ExtraWords) {
      SCOPED_TRACE(fmt::format("Levels/ExtraWordGuide, level {}, {}", guide.Level, word));
      EXPECT_TRUE(GameData::ContainsWord(word) && Spells(state->Letters, word));
      EXPECT_TRUE(word != state->Answer && word.size() == state->Answer.size() && state->HintLetter.empty());
      // The loop above looks only at levels inside the range, so a guide outside it is caught
      // here.
      EXPECT_TRUE(guide.Level >= kFirstExtraWordGuide && guide.Level <= kLastExtraWordGuide);
    }
  }
}

// Each tutorial acts on the steps its code walks; a restart resumes at the reset step, which must be
// one that shows the tutorial again from a sensible point, or its end.
struct GuideShape {
  // The group is looked up by this key in the loaded guide list.
  const char* key;
  // Empty for a type of neither the story nor the daily challenge.
  const char* type;
  // The id of the first step; the ids after it rise by one.
  int firstStep;
  // The reset id of each step in order. Its length is also the number of steps expected.
  std::vector<int> resets;
};

// In guide_1 the steps 0 to 3 restart at 0 and step 4 at itself. A reset may also point forward:
// step 1 of blow_up resumes at step 2, its last.
const GuideShape kGuides[] = {
    {"game_prelude", "normal", 1, {1, 2}},
    {"guide_1", "normal", 0, {0, 0, 0, 0, 4}},
    {"bomb", "normal", 0, {0, 1, 2}},
    {"blow_up", "normal", 0, {0, 2, 2}},
    {"challenge_letters_number", "challenge", 0, {0, 0, 2, 3}},
    {"challenge_letter_guide1", "challenge", 0, {0, 1, 1, 1, 1, 6, 6, 6, 6, 6, 11, 11}},
    {"cross_first_level", "", 0, {0, 1, 2, 3}},
};

// The first loop holds every group in the file to the general rules; the second compares the
// groups listed above step by step.
TEST_F(LevelContentTest, EveryTutorialCanBeResumedAndFinished) {
  const std::vector<GuideGroupVO> groups = GuideListVO::Load().Groups;
  for (const GuideGroupVO& group : groups) {
    SCOPED_TRACE("Guide/Guide.json, " + group.Key);
    ASSERT_EQ(group.StepCount, std::ssize(group.Steps));
    EXPECT_EQ(group.Steps.back().Id, group.EndStepId);
    EXPECT_EQ(group.Steps.back().ResetId, group.EndStepId);
    // Looking up the reset id must give back a step with that very id, so a reset cannot name a
    // step that the group lacks.
    for (const GuideStepVO& step : group.Steps) EXPECT_EQ(group.GetStep(step.ResetId).Id, step.ResetId);
  }
  for (const GuideShape& shape : kGuides) {
    SCOPED_TRACE(fmt::format("Guide/Guide.json, {}", shape.key));
    const auto group = std::ranges::find(groups, shape.key, &GuideGroupVO::Key);
    // The iterator is read right after this, so a missing group has to end the test.
    ASSERT_NE(group, groups.end()) << "is missing";
    EXPECT_FALSE(group->HasNext());
    // Tests the first character, so an empty type takes the other branch, which accepts anything
    // but the two named types.
    if (*shape.type) {
      EXPECT_EQ(group->Type, shape.type);
    } else {
      EXPECT_THAT(group->Type, testing::Not(testing::AnyOf("normal", "challenge")));
    }
    std::vector<int> ids;
    std::vector<int> resets;
    std::vector<bool> ends;
    for (const GuideStepVO& step : group->Steps) {
      ids.push_back(step.Id);
      resets.push_back(step.ResetId);
      ends.push_back(step.IsEnd);
    }
    std::vector<int> expectedIds(shape.resets.size());
    // For game_prelude this gives 1 and 2. Comparing whole vectors also catches a missing or an
    // extra step.
    std::iota(expectedIds.begin(), expectedIds.end(), shape.firstStep);
    EXPECT_EQ(ids, expectedIds);
    EXPECT_EQ(resets, shape.resets);
    // Every flag starts as false, so only the last has to be set.
    std::vector<bool> expectedEnds(shape.resets.size());
    expectedEnds.back() = true;
    EXPECT_EQ(ends, expectedEnds) << "only the last step ends the group";
  }
}

}  // namespace

}  // namespace brisvane
