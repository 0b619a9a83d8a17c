/*
 * Tests the crossword's rules without its screens: level order, saved progress, the daily gate and
 * streak, and the geometry of grid and wheel. Tests of saved data write preferences or files first
 * and then restart, so that the managers load them as a new run would. The geometry tests need no
 * fixture, as they only call functions on plain numbers.
 */
#include "support/rules_test.h"

#include "crossword/grid/cross_display_zone_layout.h"
#include "crossword/rules/cross_game_data.h"
#include "crossword/rules/cross_streak.h"
#include "crossword/rules/level_progress_manager.h"
#include "crossword/rules/path_calculator.h"
#include "crossword/wheel/operating_zone.h"
#include "frame/storage/cache_util.h"
#include "frame/storage/cplayer_prefs.h"
#include "frame/time/sync_data.h"
#include "support/fixtures.h"
#include "support/time_zone.h"

namespace brisvane::CrossChallenge {
namespace {

using Manager = LevelProgressManager;
using testing::ElementsAre;

class CrosswordRulesTest : public RulesTest {
 protected:
  // The order is stored before the restart, because the state loaded afterwards has to find it.
  void StartAt(int order) {
    CPlayerPrefs::SetInt("crossch_current_level", order);
    Restart();
    CrossGameData::Init();
  }

  // The extra word serves as a mark: if it is still there after a restart, the saved record was
  // kept, and a rebuilt record lacks it.
  static void MarkRecord() {
    Manager::GetProgressInfo()->AddExtraWord("MARK");
    Manager::SaveProgress();
  }
  static bool IsMarked() { return Manager::GetProgressInfo()->extraWords.has_value(); }
};

TEST_F(CrosswordRulesTest, OrdersWrapAroundTheChaptersAndTheFirstLetterWinsACrossing) {
  Content::Override(
      "CrossLevels/level_map",
      R"({"chapters": [{"num_levels": 1, "ref_tag": "a"}, {"num_levels": 2, "ref_tag": "b"}]})");
  Content::Override("CrossLevels/a",
                    R"({"levels": [{"id": 123, "letters": " cat ", "numX": 3, "numY": 3, "answers": [
      {"posX": 0, "posY": 0, "word": "cat", "dir": "H"}, {"posX": 0, "posY": 0, "word": "act", "dir": "h"},
      {"posX": 2, "posY": 0, "word": "CAT", "dir": "V"}]}, {"id": 9}]})");
  Content::Override("CrossLevels/b", R"({"levels": [{"id": 7}]})");
  std::vector<std::string> names;
  // The chapters hold three levels, so order 4 comes round to the first, id 123, while its name
  // keeps the 4. Order 3 has no entry in its chapter and order 0 lies before the first; both get
  // id 0.
  for (const int order : {1, 2, 3, 4, 0}) names.push_back(CrossGameData::GetLevelName(order));
  EXPECT_THAT(names, ElementsAre("C0001_0123", "C0002_0007", "C0003_0000", "C0004_0123", "C0000_0000"));

  const ProgressRef record = LevelProgressInfo::CreateWith(4, CrossGameData::GetLevelInfoByOrder(4));
  EXPECT_EQ(record->Letters, "CAT");
  // CAT and ACT share the cell at 0, 0, and CAT is listed first, so the first cell of ACT shows a
  // C.
  EXPECT_EQ(record->GetAnswer("act").at(0)->LetterChar, u'C');
  // Only the capital H runs across. ACT has a small h and runs down, so its third letter is at Y
  // 2.
  EXPECT_EQ(record->GetAnswer("act").at(2)->Y, 2);
  EXPECT_TRUE(record->GetAnswer("tac").empty());
  // A word listed twice is one answer, at its first place.
  EXPECT_THAT(record->GetHintableAnswers(), ElementsAre("CAT", "ACT"));
  EXPECT_EQ(record->GetAnswer("CAT").at(2)->X, 2);
}

TEST_F(CrosswordRulesTest, ARecordIsKeptUnlessItIsStaleOrAtAnOrderThatDropsItOnce) {
  const struct {
    int order;
    bool kept;
  } visits[] = {{7, true}, {52, false}, {52, true}, {73, true}};
  StartAt(1);
  // Each round saves a marked record and restarts at the same order. Order 52 loses its record on
  // the first visit and keeps it on the second.
  for (const auto [order, kept] : visits) {
    Manager::SetCurrentLevel(order, true);
    MarkRecord();
    StartAt(order);
    EXPECT_EQ(IsMarked(), kept) << order;
  }
  // Order 73 kept its record a moment ago; with this flag cleared, the next start drops it.
  CPlayerPrefs::SetBool(Manager::ClearProgressV184, false);
  StartAt(73);
  EXPECT_FALSE(IsMarked());

  StartAt(-5);
  EXPECT_EQ(Manager::GetProgressInfo()->Order, 1);
  Manager::SetMaxPassedLevel(9, false);
  // Winning level 7 moves the current level to 8 but must not lower the highest passed level from
  // 9.
  CrossGameData::Win(7);
  EXPECT_EQ(std::pair(Manager::currentLevel, Manager::maxPassedLevel), std::pair(8, 9));
}

TEST_F(CrosswordRulesTest, TheSampleFileReadsAndIsRebuiltSinceItDoesNotFitOurLevel) {
  StartAt(2);
  // The file is put in place after the start and read directly, so the manager has no chance to
  // replace it first.
  Files::Save(CacheUtil::GetPath(Manager::kFile), ReadFixture("saves/crossch_npgr.dat"));
  const LevelProgressInfo sample = *CacheUtil::Load<LevelProgressInfo>(Manager::kFile);
  // Draws the grid row by row, four cells wide: a dot for no cell, a capital for a shown letter
  // and a small one for a hidden letter. The rows read STOP, .o.o and .p.t.
  std::string picture;
  for (const EntryRef& entry : sample.LetterInfos)
    picture += !entry ? '.' : static_cast<char>(entry->LetterChar + (entry->IsShown ? 0 : 'a' - 'A'));
  EXPECT_EQ(picture, "STOP.o.o.p.t");
  EXPECT_EQ(std::tie(sample.Order, sample.Letters, sample.NumX, sample.NumY), std::tuple(2, "STOP", 4, 3));
  EXPECT_THAT(*sample.extraWords, ElementsAre("OPT"));

  StartAt(2);
  EXPECT_EQ(Manager::GetProgressInfo()->Letters, CrossGameData::GetLevelInfoByOrder(2)->Letters);
}

TEST_F(CrosswordRulesTest, TheGateOpensWithEachLocalDayAndTheStreakKeepsToItsWeek) {
  const TimeZone zone(TimeZone::kCentralEurope);
  const auto at = [](int year, int month, int day, int hour, int minute) {
    return static_cast<int>(DateTime(year, month, day, hour, minute).LocalToUnix());
  };
  // Twenty minutes across midnight open the gate, while almost a full day within one date does
  // not. A last claim of 0 stands for none and leaves it open.
  const struct {
    int lastClaim, now;
    bool open;
  } gates[] = {{at(2027, 3, 1, 23, 50), at(2027, 3, 2, 0, 10), true},
               {at(2027, 3, 2, 0, 10), at(2027, 3, 2, 23, 50), false},
               {at(2027, 12, 31, 23, 50), at(2028, 1, 1, 0, 10), true},
               {0, at(2028, 1, 1, 0, 10), true}};
  for (const auto [lastClaim, now, open] : gates) {
    // The clock moves by the difference, so the rows are in order of their now.
    Clock::Skip(now - SyncData::GetServerTimestamp());
    CPlayerPrefs::SetInt("last_cross_challenge_time_v2", lastClaim);
    EXPECT_EQ(CrossGameData::ContinueToPlay(), open) << lastClaim;
  }

  // A day stored out of its range counts as the nearest one.
  const struct {
    int stored, claimedDaysAgo, today;
  } streaks[] = {{40, 1, 1}, {40, 0, 7}, {-3, 1, 2}, {-3, 0, 1}};
  // 40 counts as day 7: claimed today it stays 7, claimed yesterday it goes round to 1. In the
  // same way -3 counts as day 1, which gives 1 or 2.
  for (const auto [stored, claimedDaysAgo, today] : streaks) {
    CPlayerPrefs::SetInt("cross_challenge_continuous_win", stored);
    CPlayerPrefs::SetInt("last_cross_challenge_time_v2",
                         SyncData::GetServerTimestamp() - claimedDaysAgo * static_cast<int>(kDay));
    EXPECT_EQ(CrossStreak::Today(), today) << stored;
  }
}

// Height decides here: three pitches of 152.15 and one cell of 143.54 make 600. The width used is
// about 752, so half the remaining 248 plus half a cell puts the first centre at 195.7.
TEST(CrosswordGeometry, CellsFitTheTighterSideAndAreCentred) {
  const CellGrid grid = CrossDisplayZoneLayout::Fit({1000, 600}, 5, 4);
  EXPECT_NEAR(grid.cellSize, 143.54f, 0.01f);
  EXPECT_NEAR(grid.pitch, 152.15f, 0.01f);
  const Vec2 first = grid.PlaceOf({0, 0}), last = grid.PlaceOf({4, 3});
  EXPECT_NEAR(first.x, 195.7f, 0.05f);
  EXPECT_NEAR(first.y, -71.8f, 0.05f);
  EXPECT_NEAR(first.x + last.x, 1000, 0.01f);
  EXPECT_NEAR(first.y + last.y, -600, 0.01f);
  // Two cells would have room for far more than this, so the size stops at an upper limit.
  EXPECT_EQ(CrossDisplayZoneLayout::Fit({1000, 1000}, 2, 2).cellSize, 266);
}

// At 6 units a second, 0.75 seconds cover 4.5: the whole first leg of 3 and 1.5 of the second. All
// 7 units take about 1.167 seconds, and later times stay at the end.
TEST(CrosswordGeometry, TheHandWalksSteadilyAndShuffledBoxesSwingOut) {
  const PathCalculator path(6, {{0, 0}, {3, 0}, {3, 4}});
  EXPECT_NEAR(path.CalculatePath(0.75f).at(2).y, 1.5f, 0.001f);
  EXPECT_EQ(path.CalculatePath(9).back(), Vec2(3, 4));
  EXPECT_TRUE(path.isFinished(1.17f) && !path.isFinished(1.16f));

  // The result is the middle of the two points plus half the step between them, turned a quarter
  // left. Here the middle is 0, 0 and the step 0, -470, which gives 235, 0.
  EXPECT_EQ(OperatingZone::GetMidPoint({0, 235}, {0, -235}), Vec2(235, 0));
  EXPECT_EQ(OperatingZone::GetMidPoint({-235, 0}, {235, 0}), Vec2(0, 235));
  EXPECT_EQ(OperatingZone::GetMidPoint({0, 235}, {-235, 0}), Vec2(0, 0));
  EXPECT_EQ(OperatingZone::GetMidPoint({0, 235}, {235, 0}), Vec2(235, 235));
}

}  // namespace
}  // namespace brisvane::CrossChallenge
