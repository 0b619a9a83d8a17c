#pragma once

#include "frame/prelude.h"
#include "liveops/rules/activity_detail.h"

namespace brisvane {

// A player needs this many coins to enter a match, though entering costs nothing.
inline constexpr int kCoinsToBattle = 100;

// The battle event's count of matches, and the chests claimed on the way.
class OperationEventTask {
 public:
  static constexpr const char* KEY_TASK_PROGRESS = "task_progress";
  static constexpr const char* KEY_TASK_REWARD = "task_reward";

  // For the activity that is in the battle slot now.
  static OperationEventTask& Instance();

  bool IsClaimed(int key) const { return std::ranges::count(claimedReward, key) > 0; }
  // The debt (see Debts) that a chest's coins are owed under, from the match that reaches it until
  // its dialog pays.
  static std::string ChestDebt(int key);
  void SetClaimed(int key);
  bool IsComplete() const;
  void AddTaskProgress();
  void ClearAllTaskProgress();
  // An activity may run again under the same id; each run starts from nothing.
  void StartRunIfNew();
  // Whether the match advanced the count.
  bool EventFinish(bool isWin);

  // Null while the slot is empty.
  ActivityRef currentActivityDetail;
  std::vector<int> claimedReward;
  int currentProgress = 0;

 private:
  std::string Key(std::string_view name) const;
  void OweChestReached();
};

}  // namespace brisvane
