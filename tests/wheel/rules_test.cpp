/*
 * Checks how phrases break into rows, and how WheelManager handles phrase lists, robot levels,
 * events and server content. The row test parses phrases directly. The others launch the game
 * first, so that the manager holds the shipped content, and then call it without opening the
 * wheel. Launches within a test share one data folder, so what one run saves, the next one finds.
 */
#include "engine/storage/files.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "support/play_test.h"
#include "wheel/rules/wheel_manager.h"
#include "wheel/rules/wheel_mission.h"

namespace brisvane::Wheel {
namespace {

// Writes the rows as one text: "-" is a row that is not set, nothing between two bars is a row set
// to an empty text, and "cut" at the end means that the phrase does not fit the board.
std::string RowsOf(const char* text) {
  const auto puzzle = WheelLevelInfo::Parse(Json::Object({{"text", text}}));
  if (!puzzle) return "rejected";
  std::string rows;
  for (const auto& line : puzzle->LineTextDic) rows += line.value_or("-") + "|";
  return rows + (puzzle->FitsBoard() ? "" : "cut");
}

TEST(WheelPhrases, BreakIntoRows) {
  EXPECT_EQ(RowsOf(" it's a deal "), "-|IT'S A DEAL|-|-|");
  EXPECT_EQ(RowsOf("one two three four"), "-|ONE TWO THREE|FOUR|-|");
  // Two of these words need 15 places with their space, more than a row takes, so each gets a row
  // of its own.
  EXPECT_EQ(RowsOf("aaaaaaa bbbbbbb ccccccc"), "AAAAAAA|BBBBBBB|CCCCCCC|-|");
  EXPECT_EQ(RowsOf("aaaaaaaaaaaaa bbbbbbbbbbbbb"), "AAAAAAAAAAAAA|BBBBBBBBBBBBB||-|");
  // Four rows take four of the words and the fifth has no place, hence "cut". Below, a single word
  // of 14 letters is refused outright, while 13 letters still fit above.
  EXPECT_EQ(RowsOf("aaaaaaa bbbbbbb ccccccc ddddddd eeeeeee"), "AAAAAAA|BBBBBBB|CCCCCCC|DDDDDDD|cut");
  EXPECT_EQ(RowsOf("fourteenletter"), "rejected");
}

class WheelData : public PlayTest {
 protected:
  // Dereferences the instance unchecked, so a test calls Launch first.
  static WheelManager& Manager() { return *WheelManager::Instance; }

  // The robot alone on a phrase, until it is solved.
  static int TurnsToSolve(const AiConfigInfo& robot, const WheelLevelInfo& puzzle) {
    std::string available(WheelManager::Alphabet);
    for (int turn = 1;; ++turn) {
      // Counts places, not letters: a letter that stands twice counts twice. Spaces and
      // punctuation are outside the alphabet and count as shown.
      const int hidden =
          std::ranges::count_if(puzzle.Text, [&](char c) { return available.find(c) != available.npos; });
      // The letter that uncovered the rest was guessed in the turn before, so that turn is the
      // last one counted.
      if (hidden == 0) return turn - 1;
      if (!robot.WantsToSolve(hidden, puzzle.EffectiveLetterCount)) {
        std::erase(available, robot.ChooseLetter(available, puzzle.Text).value());
      } else if (AiConfigInfo::RandomResult(robot.CorrectSolveRate)) {
        // A failed attempt to solve uses up its turn and uncovers nothing.
        return turn;
      }
    }
  }
};

TEST_F(WheelData, EveryShippedPhraseFitsAndEachRobotIsStrongerThanTheLast) {
  Launch();
  EXPECT_EQ(Manager().FirstWheelLevelInfos.size(), Content::Tree("wheel_levels_first")["levels"].Size());
  size_t shipped = 0;
  for (const Json& list : Content::CachedTree("wheel_levels")["lists"].Items())
    shipped += list["levels"].Size();
  WheelManager::Puzzles all;
  for (const auto& [topic, puzzles] : Manager().themeLevelInfo)
    all.insert(all.end(), puzzles.begin(), puzzles.end());
  // A phrase dropped while loading would make this count smaller than the shipped one.
  EXPECT_EQ(all.size(), shipped);
  all.insert(all.end(), Manager().FirstWheelLevelInfos.begin(), Manager().FirstWheelLevelInfos.end());
  for (const WheelLevelInfo& puzzle : all) EXPECT_FALSE(puzzle.Guide.empty()) << puzzle.Text;
  EXPECT_GE(all.size(), 300u + Manager().FirstWheelLevelInfos.size());
  EXPECT_GE(Manager().themeLevelInfo.size(), 10u);
  EXPECT_TRUE(Manager().themeLevelInfo.contains("TASTY KITCHEN"));
  for (const char vowel : WheelManager::Vowel) EXPECT_GT(Manager().GetVowelPrice(vowel), 0);

  EXPECT_GE(Manager().AiConfigList.size(), 5u);
  double weaker = 100;
  for (const auto& [id, robot] : Manager().AiConfigList) {
    EXPECT_EQ(robot.LetterInfoDic.size(), WheelManager::Alphabet.size());
    double turns = 0;
    for (const WheelLevelInfo& puzzle : all) turns += TurnsToSolve(robot, puzzle);
    turns /= all.size();
    // The exchange yields the last robot's average and stores this one's, so each robot must be
    // more than a whole turn faster: after 12 turns, below 11. The first is held against 100.
    EXPECT_LT(turns, std::exchange(weaker, turns) - 1) << "level " << id;
  }
}

TEST_F(WheelData, TheRobotFollowsTheResultsWithinItsLevels) {
  Launch();
  std::string levels;
  for (const char result : std::string_view("1000111111")) {
    Manager().SaveRecordWin(result == '1');
    levels += std::to_string(Manager().GetLevelAiConfig().Id);
  }
  // A win moves up one level. The first loss leaves level 2 as it is, the second lowers it to 1,
  // and the third changes nothing. Six wins then climb to 5 and stay there.
  EXPECT_EQ(levels, "2211234555");
  options.prefs = Json::Object({{"current_ai_level", 40}});
  Launch();
  // The stored level 40 is beyond the last robot, so the last one is used.
  EXPECT_EQ(Manager().GetLevelAiConfig().Id, 5);
}

TEST_F(WheelData, ANewEventBringsItsTopicOrAnotherAndItsMission) {
  Launch();
  ActivityDetail event(*Json::Parse(
      R"({"topic": "Seaside Days", "target_type": "play", "targets": [{"target": 2, "coin": 5, "star": 1}]})"));
  Manager().SetDetail(event);
  // Compares addresses: the current phrases are the topic's own list, not a copy. The topic is
  // found in capitals.
  EXPECT_EQ(&Manager().curLevelInfos(), &Manager().themeLevelInfo.at("SEASIDE DAYS"));
  EXPECT_EQ(OpeCPlayerPrefs::GetString("wheel_event_topic"), "SEASIDE DAYS");
  EXPECT_EQ(WheelMissionManager::Instance().Mission->missionType, EWheelMission::play);
  event.topic = "Nowhere";
  Manager().SetDetail(event);
  EXPECT_TRUE(Manager().themeLevelInfo.contains(OpeCPlayerPrefs::GetString("wheel_event_topic")));
  EXPECT_FALSE(Manager().curLevelInfos().empty());
}

TEST_F(WheelData, OnlyUsableServerContentReplacesThePhrases) {
  Launch();
  // Each delivery also carries a phrase without text, which has to be dropped; the single phrase
  // counted at the end depends on it.
  const auto serve = [](int vid, std::string_view text) {
    Manager().ParseServer(*Json::Parse(fmt::format(
        R"({{"vid": {}, "lists": [{{"topic": "New", "levels": [{{"text": ""}}, {{"text": "{}"}}]}}]}})", vid,
        text)));
  };
  serve(3, "Too old");
  EXPECT_FALSE(Manager().themeLevelInfo.contains("NEW"));
  serve(7, "Fresh bread");
  // Newer than 7, but its first word has 14 letters and fits no row. With no usable phrase the
  // delivery is ignored, and its number is not stored either.
  serve(8, "Unquestionably long");
  EXPECT_EQ(OpeCPlayerPrefs::GetInt(OpePrefKeys::WHEEL_LEVEL_VID), 7);
  ASSERT_EQ(Manager().curLevelInfos().size(), 1u);
  EXPECT_EQ(Manager().curLevelInfos().front().Text, "FRESH BREAD");
}

TEST_F(WheelData, PhrasesWhoseFileIsLostOrDamagedComeAgainFromTheServer) {
  Launch();
  Wait(1);
  const std::string path = WheelManager::GetCachePath();
  const auto phrases = Files::Read(path);
  ASSERT_TRUE(phrases);
  // The lost file comes first, since it expects no ".damaged" copy and the damaged one leaves such
  // a copy behind.
  for (const auto& damage : {std::optional<std::string>(), std::optional<std::string>("{\"lists\": [")}) {
    // The file is changed between runs, so that the next launch is the one to find it lost or
    // damaged.
    Quit();
    Files::Remove(path);
    if (damage) Files::Save(path, *damage);
    Launch();
    Wait(1);
    EXPECT_EQ(Files::Read(path), phrases);
    EXPECT_EQ(Files::Read(path + ".damaged"), damage);
  }
}

}  // namespace
}  // namespace brisvane::Wheel
