/*
 * Counts matches towards the battle event's target and owes the player the coins of each chest
 * reached. Instance reloads the activity, the claims and the progress from the preferences on
 * every call, so a change that is not written there at once is lost. After a match, EventFinish
 * advances the count and then looks for a chest at the new number.
 */
#include "battle/rules/operation_event_task.h"

#include "battle/rules/word_dice_manager.h"
#include "liveops/rules/activity_helper.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/debts.h"

namespace brisvane {

namespace {
RunState<OperationEventTask> task;
}  // namespace

OperationEventTask& OperationEventTask::Instance() {
  // This comes first because Key builds the names of the next two reads from the activity's id.
  task->currentActivityDetail = ActivityHelper::GetCurrentActivity(ActivityType::Battle);
  task->claimedReward = OpeCPlayerPrefs::GetIntList(task->Key(KEY_TASK_REWARD)).value_or(std::vector<int>());
  task->currentProgress = OpeCPlayerPrefs::GetInt(task->Key(KEY_TASK_PROGRESS));
  return *task;
}

std::string OperationEventTask::Key(std::string_view name) const {
  return fmt::format("{}_{}", name, currentActivityDetail ? currentActivityDetail->id : 0);
}

void OperationEventTask::SetClaimed(int key) {
  if (!IsClaimed(key)) claimedReward.push_back(key);
  OpeCPlayerPrefs::SetIntList(Key(KEY_TASK_REWARD), claimedReward);
}

bool OperationEventTask::IsComplete() const {
  // An empty slot counts as complete, which keeps AddTaskProgress and EventFinish from touching a
  // null activity.
  return !currentActivityDetail || currentProgress >= currentActivityDetail->TaskTarget();
}

void OperationEventTask::AddTaskProgress() {
  if (!IsComplete()) OpeCPlayerPrefs::SetInt(Key(KEY_TASK_PROGRESS), ++currentProgress);
}

void OperationEventTask::ClearAllTaskProgress() {
  currentProgress = 0;
  claimedReward.clear();
  OpeCPlayerPrefs::SetInt(Key(KEY_TASK_PROGRESS), 0);
  OpeCPlayerPrefs::SetIntList(Key(KEY_TASK_REWARD), claimedReward);
}

void OperationEventTask::StartRunIfNew() {
  // The same start time means the same run, whose progress is kept; a different one clears it even
  // if the id is unchanged.
  if (!currentActivityDetail ||
      currentActivityDetail->startTime == WordDiceManager::GetWordDicePreEventStartTime())
    return;
  ClearAllTaskProgress();
  WordDiceManager::RecordWordDicePreEventStartTime(*currentActivityDetail);
  OpeReg::wordDiceTimeEnd = false;
}

bool OperationEventTask::EventFinish(bool isWin) {
  // IsComplete must be asked first, as it rules out the null activity that the target type is read
  // from. A "collect" event counts losses too, the others only wins.
  if (IsComplete() || !(isWin || currentActivityDetail->targetType == "collect")) return false;
  AddTaskProgress();
  OweChestReached();
  return true;
}

// The match that reaches a chest is the only one to offer it, so the chest is spent and its coins
// owed in the save that counts the match; its dialog pays them.
void OperationEventTask::OweChestReached() {
  const auto& steps = currentActivityDetail->targets;
  // An exact match is enough because the count rises by one: with targets 3 and 5, the third match
  // finds the first chest and the fourth finds none.
  const auto reached = std::ranges::find(steps, currentProgress, &TargetInfo::target);
  if (reached == steps.end() || IsClaimed(reached->target)) return;
  SetClaimed(reached->target);
  Debts::OweAs(ChestDebt(reached->target), reached->coin);
  OpeCPlayerPrefs::Save();
}

std::string OperationEventTask::ChestDebt(int key) { return fmt::format("battle_chest_{}", key); }

}  // namespace brisvane
