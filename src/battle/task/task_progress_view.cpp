/*
 * Draws an event's wins as a bar with chests and plays the step that one more win adds. SetData
 * comes first: it stores the activity and builds one chest per target in the activity's order, so
 * one index serves both lists. ProgressAdd then moves the bar from the stored count to the next
 * and, where a chest stands at that count, lets AppendChest extend the same sequence before the
 * callback runs.
 */
#include "battle/task/task_progress_view.h"

#include "battle/rules/operation_event_task.h"
#include "battle/task/constellation_reward_ope_dialog.h"
#include "commerce/rules/analytics.h"
#include "home/notices/held_reward.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {

namespace {

constexpr float maxSize = 798;
constexpr float minSize = 36;
constexpr float kTrackLength = 800;
constexpr float kFillTime = 0.6f;
constexpr float kPauseBeforeChest = 0.3f;
constexpr float kChestSwell = 1.5f;
constexpr float kSwellTime = 0.5f;
constexpr float kSettleTime = 0.3f;
// Counted from the start of the sequence. Fill, pause and swell end at 0.6 + 0.3 + 0.5 = 1.4 and
// the settling ends at 1.7, so the sparks fly while the box bounces back.
constexpr float kSparksAt = 1.6f;
constexpr float kPauseBeforeOpening = 0.6f;

}  // namespace

REGISTER_COMPONENT(TaskRewardItem);
REGISTER_COMPONENT(TaskProgressView);

void TaskRewardItem::SetInfo(const TargetInfo& info) {
  _taskInfo = info;
  const bool isClaimed = OperationEventTask::Instance().IsClaimed(info.target);
  Find("Box")->SetActive(!isClaimed);
  Find("ClaimedFlag")->SetActive(isClaimed);
  Find<Text>("Target")->SetNumber(info.target);
}

void TaskRewardItem::ShowCanClaimed() {
  // The match that reached the chest owes its coins; a dialog that is cleared away pays them too.
  HeldReward& reward = HeldReward::Of(*this);
  // The debt is put on hold before the dialog exists, because both actions below find it there and
  // nowhere else.
  reward.Hold(OperationEventTask::ChestDebt(_taskInfo.target));
  // The handle is tested because the dialog can outlast the chest's node. An empty debt means
  // there is nothing left to pay, so no call is made.
  const auto claim = [held = Handle<HeldReward>(reward)] {
    if (std::string debt = held ? held->Take() : ""; !debt.empty())
      OpeReg::GameApi->PayDebt(std::move(debt), true);
  };
  const auto close = [held = Handle<HeldReward>(reward)] {
    if (held) held->Settle();
  };
  ConstellationRewardOpeDialog::ShowDialog(_taskInfo.coin, _taskInfo.star, claim, close);
  // The target is marked only after its debt has been worked out, and before SetInfo, which reads
  // the mark to swap the box for the flag.
  OperationEventTask::Instance().SetClaimed(_taskInfo.target);
  SetInfo(_taskInfo);
}

void TaskProgressView::SetData(ActivityRef info, int progress) {
  _activityInfo = std::move(info);
  currentProgress = progress;
  const int target = _activityInfo ? _activityInfo->TaskTarget() : 0;
  SetActive(target > 0);
  // A missing activity counts as target 0. Leaving here hides the bar and keeps the divisions by
  // the target below, and in ShowProgress, from dividing by zero.
  if (target <= 0) return;
  ShowProgress(static_cast<float>(progress));

  const Handle<Node> track = Find("Track");
  const float stride = kTrackLength / static_cast<float>(target);
  track->DestroyChildren();
  rewardItems.clear();
  // Ticks stand only between the ends. A target of 5 gives a stride of 160 and ticks at 160, 320,
  // 480 and 640.
  for (int line = 1; line < target; ++line)
    Instantiate("Battle/TaskTick", track)->SetX(stride * static_cast<float>(line));
  for (const TargetInfo& step : _activityInfo->targets) {
    rewardItems.push_back(Instantiate<TaskRewardItem>("Battle/TaskChest", track));
    rewardItems.back()->GetNode().SetX(stride * static_cast<float>(step.target));
    rewardItems.back()->SetInfo(step);
  }
}

void TaskProgressView::ShowProgress(float progress) {
  const int target = _activityInfo->TaskTarget();
  // The cast drops the fraction, so the text keeps the old count while the bar fills: 3.9 still
  // reads as 3.
  Find<Text>("ProgressText")->SetText(fmt::format("Wins: {}/{}", static_cast<int>(progress), target));
  // The width never starts from nothing: no wins give 36 and a full bar gives 798. Half way it is
  // 0.5 * 762 + 36 = 417.
  Find("ProgressMask")->SetWidth(progress / static_cast<float>(target) * (maxSize - minSize) + minSize);
}

void TaskProgressView::ProgressAdd(PlayMode playMode, Action callback) {
  sequence.Kill();
  // With no activity or a full bar there is nothing to play, yet the callback still runs, so a
  // caller can wait for it in either case.
  if (!_activityInfo || currentProgress >= _activityInfo->TaskTarget()) return callback();
  const float from = static_cast<float>(currentProgress);
  sequence =
      Sequence().Append(NumberTo(from, from + 1, kFillTime, [this](float shown) { ShowProgress(shown); }));
  const auto& steps = _activityInfo->targets;
  // Only a target equal to the new count opens a chest; one that was passed earlier is not caught
  // up on.
  const auto reached = std::ranges::find(steps, currentProgress + 1, &TargetInfo::target);
  if (reached != steps.end()) AppendChest(reached - steps.begin(), playMode);
  sequence.Unscaled().OnComplete(std::move(callback)).Play(this);
}

void TaskProgressView::AppendChest(size_t step, PlayMode playMode) {
  const Handle<TaskRewardItem> chest = rewardItems[step];
  sequence.Interval(kPauseBeforeChest)
      .Append(ScaleTo(chest->Find("Box"), kChestSwell, kSwellTime))
      .Append(ScaleTo(chest->Find("Box"), 1, kSettleTime).With(Ease::OutBounce))
      .InsertCall(kSparksAt, [chest] { chest->Find<Particles>("Sparks")->Play(); })
      .Interval(kPauseBeforeOpening)
      .Call([this, chest, step, playMode] {
        chest->ShowCanClaimed();
        FirebaseAnalyticsUtil::recordUserBehavior(ModeEventName(playMode, "result_reward"),
                                                  _activityInfo->targets[step].ToString());
        // The last chest also reports the end of the task. Of three chests that is step 2, since 2
        // + 1 equals the size.
        if (step + 1 == rewardItems.size())
          FirebaseAnalyticsUtil::recordUserBehavior(ModeEventName(playMode, "end"), "task_finish");
      });
}

}  // namespace brisvane
