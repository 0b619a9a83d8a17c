#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// A robot: how long it thinks before each step, in seconds, and the length of word it then takes.
struct WordDiceRobotCapacity {
  static WordDiceRobotCapacity Parse(const Json& json);

  int robotLevel = 0;
  std::vector<float> thinkTime;
  std::vector<int> wordLength;
  int kid = 0;
};

// Keeps the player's battle record, and chooses robots to match it.
class WordDiceManager {
 public:
  WordDiceManager();
  static WordDiceManager& Instance();

  float Odds() const { return WinLevelCount / static_cast<float>(TotalLevelCount); }
  bool IsOpenDynamicCal() const;
  int GetCapacityLevel(int levelClass) const;
  // Of the nearest class that has a record; without any, a robot that does nothing.
  WordDiceRobotCapacity GetRobotCapacityByLevel(int level) const;
  // Three, in random order.
  std::vector<WordDiceRobotCapacity> GenerateRobotCapacity() const;
  void LevelFinish(bool result);

  static int GetWordDicePreEventStartTime();
  static void RecordWordDicePreEventStartTime(const ActivityDetail& eventDetail);

  std::vector<WordDiceRobotCapacity> WordDiceRobotCapacities2;
  float WinLevelCount;
  int TotalLevelCount;
  int continuousLoseCount;

 private:
  void AddDefaultRobots(std::vector<WordDiceRobotCapacity>& capacities) const;
};

}  // namespace brisvane
