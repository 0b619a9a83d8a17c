/*
 * Keeps the count of wins, matches and losses in a row, and chooses three robots from the
 * configured table to suit them. GenerateRobotCapacity turns the win rate into a class, and
 * GetRobotCapacityByLevel draws a robot of the nearest class on record. LevelFinish moves all
 * three numbers and saves them, so it must run once for each finished match.
 */
#include "battle/rules/word_dice_manager.h"

#include "frame/helpers/collection_helper.h"
#include "liveops/rules/ope_cplayer_prefs.h"

namespace brisvane {

namespace {

constexpr const char* kWinsKey = "bg_win_levels";
constexpr const char* kTotalKey = "bg_total_levels";
constexpr const char* kLossesKey = "bg_continuous_lose";
constexpr const char* kStartTimeKey = "worddice_pre_start_time";

constexpr int kFirstBattles = 5;
constexpr float kFirstWinWeight = 0.5f;
constexpr float kBaseOdds = 0.2f;
constexpr float kOddsPerClass = 0.1f;
constexpr int kShortLosingStreak = 3;
constexpr size_t kRobots = 3;

RunState<WordDiceManager> manager;

}  // namespace

WordDiceRobotCapacity WordDiceRobotCapacity::Parse(const Json& json) {
  WordDiceRobotCapacity robot{json["class"].AsInt(), {}, json["wordLength"].AsInts(), json["kid"].AsInt()};
  for (const Json& seconds : json["thinkTime"].Items()) robot.thinkTime.push_back(seconds.AsFloat());
  return robot;
}

WordDiceManager::WordDiceManager()
    : WinLevelCount(OpeCPlayerPrefs::GetFloat(kWinsKey)),
      TotalLevelCount(OpeCPlayerPrefs::GetInt(kTotalKey)),
      continuousLoseCount(OpeCPlayerPrefs::GetInt(kLossesKey)) {
  const Json config = Content::Tree("Config/worddice_config");
  for (const Json& robot : config["robots"].Items())
    WordDiceRobotCapacities2.push_back(WordDiceRobotCapacity::Parse(robot));
}

WordDiceManager& WordDiceManager::Instance() { return *manager; }

// This also guards Odds, which divides by the number of matches: GenerateRobotCapacity reads it
// only once this holds.
bool WordDiceManager::IsOpenDynamicCal() const { return TotalLevelCount > kFirstBattles; }

int WordDiceManager::GetCapacityLevel(int levelClass) const {
  // The upper limit is the number of records, not the highest class among them. The outer max
  // comes last so that the result is at least 1 even for an empty table.
  return std::max(1, std::min(levelClass, static_cast<int>(WordDiceRobotCapacities2.size())));
}

WordDiceRobotCapacity WordDiceManager::GetRobotCapacityByLevel(int level) const {
  if (WordDiceRobotCapacities2.empty()) return {};
  level = GetCapacityLevel(level);
  // When two classes are equally near, the one listed first wins: for level 3 with classes 2 and
  // 4, in that order, it is 2.
  const int nearest = std::ranges::min(WordDiceRobotCapacities2, {}, [level](const auto& robot) {
                        return std::abs(robot.robotLevel - level);
                      }).robotLevel;
  const WordDiceRobotCapacity chosen = CollectionHelper::GetRandomItem(CollectionHelper::FindAll(
      WordDiceRobotCapacities2, [nearest](const auto& robot) { return robot.robotLevel == nearest; }));
  Log::Info("{},{}", chosen.robotLevel, chosen.kid);
  return chosen;
}

std::vector<WordDiceRobotCapacity> WordDiceManager::GenerateRobotCapacity() const {
  // Odds of 0.65 give (0.65 - 0.2) / 0.1 = 4.5, so class 4 if the table has that many records.
  // Below 0.4 the result is class 1, which has its own line-up.
  const int level = IsOpenDynamicCal()
                        ? GetCapacityLevel(static_cast<int>(std::floor((Odds() - kBaseOdds) / kOddsPerClass)))
                        : 1;
  std::vector<WordDiceRobotCapacity> capacities;
  if (level == 1) {
    AddDefaultRobots(capacities);
  } else {
    // One robot at the player's class, one below and one above. The level is at least 2 here, so
    // the lower one stays in range; at the top the upper one is clamped and may repeat the class.
    for (const int step : {0, -1, 1}) capacities.push_back(GetRobotCapacityByLevel(level + step));
  }
  CollectionHelper::Shuffle(capacities);
  return capacities;
}

void WordDiceManager::AddDefaultRobots(std::vector<WordDiceRobotCapacity>& capacities) const {
  std::array classes = {4, 1, 2, 3};
  // On a losing streak class 4 keeps its seat.
  CollectionHelper::Shuffle(classes, continuousLoseCount >= kShortLosingStreak ? 1 : 0);
  // There are four classes for three seats, so the one shuffled to the end sits out.
  for (size_t i = 0; i < kRobots; ++i) capacities.push_back(GetRobotCapacityByLevel(classes[i]));
}

void WordDiceManager::LevelFinish(bool result) {
  continuousLoseCount = result ? 0 : continuousLoseCount + 1;
  // Tested before the total goes up, so the first five matches are the ones whose wins count half.
  // Six wins in a row make 3.5 of 6, odds of about 0.58, and so class 3 rather than the top.
  if (result) WinLevelCount += TotalLevelCount < kFirstBattles ? kFirstWinWeight : 1;
  ++TotalLevelCount;
  OpeCPlayerPrefs::SetInt(kLossesKey, continuousLoseCount);
  OpeCPlayerPrefs::SetFloat(kWinsKey, WinLevelCount);
  OpeCPlayerPrefs::SetInt(kTotalKey, TotalLevelCount);
}

int WordDiceManager::GetWordDicePreEventStartTime() { return OpeCPlayerPrefs::GetInt(kStartTimeKey); }

void WordDiceManager::RecordWordDicePreEventStartTime(const ActivityDetail& eventDetail) {
  // OperationEventTask::StartRunIfNew compares against this to tell a new run from the one being
  // counted.
  OpeCPlayerPrefs::SetInt(kStartTimeKey, eventDetail.startTime);
}

}  // namespace brisvane
