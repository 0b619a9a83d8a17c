/*
 * Tests how levels are dealt, looked up, saved and restored, using a handful of made-up levels in
 * place of the real content. Position lives in stored preferences, the state of a started level in
 * cache files, and both are loaded into statics of GameData and ChallengeGameData. A typical test
 * prepares the stored side, launches, plays through those statics and launches again to see what
 * was kept.
 */
#include "story/rules/game_data.h"

#include <climits>
#include <fstream>

#include "frame/storage/cache_util.h"
#include "story/rules/challenge_game_data.h"
#include "support/rules_test.h"

namespace brisvane {
namespace {

using testing::ElementsAre;

// Four story levels, whose ids are not their orders, six side-story levels and two challenge days.
void UseSmallContent() {
  Content::Override("Levels/GameLevels", R"({"NumLevels": 27, "Levels": [
    {"Id": 11, "Answer": "CAT", "LettersNum": 6, "Hint": "C", "Exp": "A pet"},
    {"Id": 12, "Answer": "BOOK", "GiveLetters": "KOXOB", "KeepLetters": true},
    {"Id": 13, "Answer": "KEY", "LettersNum": 2},
    {"Id": 14, "Answer": "CELL", "LettersNum": 15},
    {"Id": 20001, "Answer": "ONE"}, {"Id": 20002, "Answer": "TWO"}, {"Id": 20003, "Answer": "THREE"},
    {"Id": 20004, "Answer": "FOUR"}, {"Id": 20005, "Answer": "FIVE"}, {"Id": 20006, "Answer": "SIX"}]})");
  Content::Override("Levels/HardGameLevels",
                    R"({"NumLevels": 26, "Levels": [{"Id": 12, "Answer": "TOME"}]})");
  Content::Override("Levels/GameChapters", R"({"NumberOfLevels": 4, "Chapters": [
    {"Index": 1, "StartLevelOrder": 1, "Levels": [11, 12]}, {"Index": 2, "StartLevelOrder": 3, "Levels": [13, 14]}]})");
  Content::Override("Levels/ChallengeLevels", R"({"NumDays": 2, "Days": [
    {"day": 1, "Levels": [{"Id": 1, "Answer": "ANT"}, {"Id": 2, "Answer": "BEE"}, {"Id": 3, "Answer": "COW"}]},
    {"day": 2, "Levels": [{"Id": 1, "Answer": "DOG"}, {"Id": 2, "Answer": "EEL"}, {"Id": 3, "Answer": "FOX"}]}]})");
  // The weights drive the choice of spare letters: x is nine times as likely as y or z, and q, at
  // 0, is never drawn.
  Content::Override("Configs/letters_appear", R"({"data": [
    {"l": "a", "r": 50}, {"l": "x", "r": 9}, {"l": "y", "r": 1}, {"l": "z", "r": 1}, {"l": "q", "r": 0}]})");
  // Removes the lists of every length first, so that no real word can answer a lookup; the short
  // list for length 3 has to come after this.
  for (int length = 3; length <= 10; ++length)
    Content::Override(fmt::format("Levels/words_{}", length), std::nullopt);
  Content::Override("Levels/words_3", "ACT\nCAT\n");
  // Lower case, stray spaces, Windows line ends and a blank line are there on purpose: the lookups
  // below depend on each.
  Content::Override("Levels/extra", " tac \r\nquay\r\n\r\nlost\r\n");
}

class GameDataTest : public RulesTest {
 protected:
  // Stands for a start of the game. The content must be replaced before the Init calls, which
  // build the levels from it.
  void Launch() {
    Restart();
    UseSmallContent();
    GameData::Init();
    ChallengeGameData::Init();
    GameData::InitSdeStory();
  }
  // The level is saved before the restart because only saved preferences outlast it; the game then
  // opens on the level after the passed one.
  void LaunchAfterLevel(int passed) {
    CPlayerPrefs::SetInt("max_passed_level", passed);
    CPlayerPrefs::Save();
    Launch();
  }

  // Looks the pointer up on each call, since a win or a launch puts another level behind it.
  static LevelProgressInfo& State() { return *GameData::levelProgressInfo; }
  static std::string Challenge() {
    return fmt::format("{}.{} {}", ChallengeGameData::CurrentDay, ChallengeGameData::CurrentLevel,
                       ChallengeGameData::levelProgressInfo->levelProgressInfo->Answer);
  }
};

TEST_F(GameDataTest, DealsGivenTilesOrTheAnswerWithDistinctSpares) {
  Launch();
  EXPECT_EQ(GameData::CurrentLevel, 1);
  EXPECT_EQ(State().HintLetter, "C");
  EXPECT_EQ(State().exp, "A pet");
  EXPECT_THAT(State().Letters, testing::StartsWith("CAT"));
  // Six tiles less the three of CAT leave three spares. A is in the answer already and Q has no
  // weight, so X, Y and Z are all that remain.
  EXPECT_THAT(State().Letters.substr(3), testing::UnorderedElementsAre('X', 'Y', 'Z'));

  EXPECT_EQ(LevelProgressInfo::GenerateInfo(2)->Letters, "KOXOB");
  EXPECT_TRUE(LevelProgressInfo::GenerateInfo(2)->KeepLetterOrder);
  // A tile count below the answer's length does not cut the answer short.
  EXPECT_EQ(LevelProgressInfo::GenerateInfo(3)->Letters, "KEY");
  // Fifteen tiles are asked for, but besides C, E, L and L only A, X, Y and Z can be dealt, once
  // each.
  EXPECT_EQ(LevelProgressInfo::GenerateInfo(4)->NumLetters(), 8) << "only four spares have any weight";

  int likely = 0;
  for (int draw = 0; draw < 1000; ++draw) likely += GameData::GetSupplyLetter("AZ") == "X";
  // With A and Z excluded, X has 9 of the remaining weight of 10, so 900 of 1000 draws. The
  // standard deviation is about 9.5, which makes 40 a wide margin.
  EXPECT_NEAR(likely, 900, 40);
}

TEST_F(GameDataTest, LooksUpLevelsChaptersAndWords) {
  Launch();
  EXPECT_EQ(GameData::GetLevelName(3), "L0003_0013");
  // A level that does not exist gets the id 0000.
  EXPECT_EQ(GameData::GetLevelName(5), "L0005_0000");
  EXPECT_EQ(GameData::GetChapterByLevel(4)->id, 2);
  // Null although the content has a chapter with Index 2, so the argument is not matched against
  // that field.
  EXPECT_EQ(GameData::GetChapterByIndex(2), nullptr);

  for (const char* word : {"ACT", "TAC", "QUAY"}) EXPECT_TRUE(GameData::ContainsWord(word)) << word;
  // Stored words are trimmed and put in capitals, but the word asked for is not. LOST is missing
  // because the extra list ends at its blank line.
  for (const char* word : {"act", "quay", "LOST", ""}) EXPECT_FALSE(GameData::ContainsWord(word)) << word;

  SetRemoteConfig(R"({"hdlvl_enable": 1})");
  // With the flag on, id 12 comes from the hard levels; id 13 is not among them and falls back to
  // the normal ones.
  EXPECT_EQ(GameData::GetLevelInfoByOrder(2)->Answer, "TOME");
  EXPECT_EQ(GameData::GetLevelInfoByOrder(3)->Answer, "KEY");
  EXPECT_EQ(GameData::GetMaxLevelCount(), 3);
}

TEST_F(GameDataTest, ARestartKeepsOnlyAWinnableStateOfTheCurrentLevel) {
  // Each change is made to level 2, whose answer is BOOK and whose tiles are KOXOB; the bool says
  // whether the state must survive. KOOB can still spell the answer, while KOXB has lost an O it
  // needs.
  const std::tuple<const char*, bool, Action> cases[] = {
      {"a wrong guess", true,
       [] {
         State().AddUserAnswer({"BOOB", WordState::WRONG_ANSWER});
       }},
      {"a spare tile gone", true, [] { State().Letters = "KOOB"; }},
      {"a needed twin gone", false, [] { State().Letters = "KOXB"; }},
      {"already won", false, [] { State().AddUserAnswer({"BOOK"}); }},
      {"another level", false, [] { State().LevelOrder = 1; }},
      {"an older version's", false, [] { CPlayerPrefs::DeleteKey("is_clear_progress_v5"); }},
  };
  for (const auto& [name, kept, change] : cases) {
    LaunchAfterLevel(1);
    GameData::levelProgressInfo = LevelProgressInfo::GenerateInfo(2);
    // A mark that a freshly dealt level cannot carry: 7 after the launch means the saved state was
    // taken up, 0 that it was replaced.
    State().useBombCount = 7;
    change();
    GameData::SaveProgress();
    LaunchAfterLevel(1);
    EXPECT_EQ(State().useBombCount, kept ? 7 : 0) << name;
  }
}

TEST_F(GameDataTest, DamagedFilesGiveFreshLevelsAndCostNoProgress) {
  Launch();
  // One win in each mode moves all three to their second level, so a fall back to the first would
  // be noticed.
  GameData::Win(1);
  GameData::SideStoryWin(1);
  ChallengeGameData::OnWin(1, 1);
  for (const char* file : {"lvlpgr.dat", "sidelvlpgr.dat"})
    std::ofstream(CacheUtil::GetPath(file)) << "rubble";
  // This file can be read, but holds no level, unlike the two filled with rubble.
  CacheUtil::Save(ChallengeLevelProgressInfo{1, 2, nullptr}, "cglvlpgr.dat");
  Launch();
  ExpectError("Cache failed");
  EXPECT_EQ(State().Answer, "BOOK");
  EXPECT_EQ(GameData::SideStoryLevelProgressInfo->Answer, "TWO");
  EXPECT_EQ(Challenge(), "1.2 BEE");
}

TEST_F(GameDataTest, OnlyANewWinBelowTheLimitRaisesProgress) {
  LaunchAfterLevel(1);
  BusRecorder bus{AppEventType::MaxPassedLevelChanged};
  Reg::expConsumedDiamon = true;
  // With one level passed, level 2 is the furthest that may be entered.
  EXPECT_FALSE(GameData::TryGotoLevel(3));
  EXPECT_FALSE(GameData::TryGotoLevel(0));
  ASSERT_TRUE(GameData::TryGotoLevel(1));
  // Winning a passed level again moves on to level 2, but raises nothing and leaves the flag
  // alone.
  GameData::Win(1);
  EXPECT_EQ(State().Answer, "BOOK");
  EXPECT_TRUE(Reg::expConsumedDiamon);

  GameData::Win(2);
  EXPECT_FALSE(Reg::expConsumedDiamon);
  GameData::Win(3);
  // The last of the four levels can be won without being counted as passed, so progress stops at 3
  // and the player stays on 4.
  GameData::Win(4);
  GameData::GotoNext();
  EXPECT_EQ(GameData::CurrentLevel, 4);
  EXPECT_THAT(bus.numbers, ElementsAre(2, 3));
  Launch();
  EXPECT_EQ(GameData::MaxPassedLevel, 3);
}

TEST_F(GameDataTest, StoredAndSyncedPositionsAreClampedToLevelsThatExist) {
  // INT_MAX would overflow if one were added to the passed level before clamping; 40 is merely too
  // high and -5 too low.
  for (const auto& [value, story, side, challenge] :
       {std::tuple{INT_MAX, 4, 6, "2.3 FOX"}, {40, 4, 6, "2.3 FOX"}, {-5, 1, 1, "1.1 ANT"}}) {
    for (const char* key : {"side_story_current_level", "challenge_current_day", "challenge_current_level"}) {
      CPlayerPrefs::SetInt(key, value);
    }
    // Otherwise the challenge level cached in the round before could stand in for the stored
    // position.
    CacheUtil::Clear("cglvlpgr.dat");
    LaunchAfterLevel(value);
    EXPECT_EQ(State().LevelOrder, story);
    EXPECT_EQ(GameData::SideStoryCurrentLevel, side);
    EXPECT_EQ(Challenge(), challenge);
    // Loading clamps only what is in memory; the stored number stays as it was. The syncs below do
    // write the clamped values back.
    EXPECT_EQ(CPlayerPrefs::GetInt("challenge_current_day"), value);

    // Moves to another valid level first, so the next sync cannot pass by changing nothing.
    ChallengeGameData::SyncPosition(1, 2);
    ChallengeGameData::SyncPosition(value, value);
    GameData::SyncCurrentLevel(value);
    GameData::SetSideStoryLevel(value);
    EXPECT_EQ(Challenge(), challenge);
    EXPECT_EQ(CPlayerPrefs::GetInt("challenge_current_level"), ChallengeGameData::CurrentLevel);
    // The passed level is one below the current one: 3 for level 4, and 0 for level 1.
    EXPECT_EQ(CPlayerPrefs::GetInt("max_passed_level"), story - 1);
    EXPECT_EQ(CPlayerPrefs::GetInt("side_story_current_level"), side);
  }
}

TEST_F(GameDataTest, TheChallengeRunsThroughItsDaysAndThenOffersItsLastLevel) {
  Launch();
  std::vector<std::string> seen;
  for (int wins = 0; wins < 6; ++wins) {
    EXPECT_EQ(ChallengeGameData::ShouldShowGuide(), wins == 0);
    // A launch in the middle, at 2.1, must resume there and not disturb the sequence.
    if (wins == 3) Launch();
    ChallengeGameData::OnWin(ChallengeGameData::CurrentDay, ChallengeGameData::CurrentLevel);
    seen.push_back(Challenge());
  }
  // The win on the last level moves the day on to 3, which has no levels, so FOX stays loaded;
  // resuming goes back to 2.3.
  EXPECT_THAT(seen, ElementsAre("1.2 BEE", "1.3 COW", "2.1 DOG", "2.2 EEL", "2.3 FOX", "3.1 FOX"));
  ChallengeGameData::ResumeStoredPosition();
  EXPECT_EQ(Challenge(), "2.3 FOX");
}

TEST_F(GameDataTest, TheSideStoryStaysOnItsLastLevel) {
  Launch();
  for (int level = 1; level <= 6; ++level) {
    // The orders of side-story levels start after 20000, so level 1 is 20001.
    ASSERT_EQ(GameData::SideStoryLevelProgressInfo->LevelOrder, 20000 + level);
    GameData::SideStoryLevelProgressInfo->useBombCount = 1;
    GameData::SideStoryWin(level);
  }
  Launch();
  EXPECT_EQ(GameData::SideStoryCurrentLevel, 6);
  // The sixth win leaves the position at 6 but deals the level afresh, which clears the bomb
  // counted before it.
  EXPECT_EQ(GameData::SideStoryLevelProgressInfo->useBombCount, 0);
}

TEST_F(GameDataTest, DailyGatesCountMidnights) {
  EXPECT_TRUE(ChallengeGameData::ContinueToPlay());
  const DateTime today = DateTime::Now().Date();
  // Midnight itself belongs to today and closes the gate; one second earlier is yesterday and
  // opens it, though far less than 24 hours may have passed.
  CPlayerPrefs::SetDateTime("last_challenge_time", today);
  EXPECT_FALSE(ChallengeGameData::ContinueToPlay());
  CPlayerPrefs::SetDateTime("last_challenge_time", today.AddSeconds(-1));
  EXPECT_TRUE(ChallengeGameData::ContinueToPlay());

  CPlayerPrefs::SetInt("landing_reward_count", 4);
  // A last visit today or in the future gives 0, one yesterday gives 4 with the stored count at 4,
  // and a missed day starts again at 1.
  for (const auto& [daysAgo, day] : {std::pair{-1, 0}, {0, 0}, {1, 4}, {2, 1}}) {
    EXPECT_EQ(GameData::GetLandCount(today, today.AddDays(-daysAgo)), day) << daysAgo;
  }
}

}  // namespace

}  // namespace brisvane
