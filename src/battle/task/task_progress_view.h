#pragma once

#include "battle/rules/battle_players.h"
#include "frame/prelude.h"

namespace brisvane {

// A chest on the task's bar.
class TaskRewardItem : public Component {
 public:
  void SetInfo(const TargetInfo& info);
  void ShowCanClaimed();

 private:
  TargetInfo _taskInfo;
};

// The event's count of wins, as a bar with chests: Battle/TaskBar.
class TaskProgressView : public Component {
 public:
  void SetData(ActivityRef info, int progress);
  // Shows one more match, and opens the chest that it reaches.
  void ProgressAdd(PlayMode playMode, Action callback);

 private:
  void ShowProgress(float progress);
  void AppendChest(size_t step, PlayMode playMode);

  std::vector<Handle<TaskRewardItem>> rewardItems;
  Tween sequence;
  int currentProgress = 0;
  ActivityRef _activityInfo;
};

}  // namespace brisvane
