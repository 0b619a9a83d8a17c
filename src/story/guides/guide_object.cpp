/*
 * Takes a tutorial through the steps of its group. Moving on saves the new step, then runs
 * DoAction, which closes the old dialog and in a subclass opens the next; at the end of the group,
 * TriggerNext starts the group chained to it. A step passes its nodes to SetElements before Show,
 * OnAttach lifts them above the dimming, and OnDetach puts them back. Created has to run first,
 * since it fetches the group and the record that the rest reads.
 */
#include "story/guides/guide_object.h"

#include "frame/dialogs/dialog_manager.h"
#include "story/guides/guide_dialog_contexts.h"

namespace brisvane {

void GuideObject::Created() {
  GroupVo = GuideManager::GetGroup(GroupKey());
  guideRecord = GuideManager::GetGuideRecord(GroupKey());
  GuideManager::Resigter(GroupKey(), *this);
}

bool GuideObject::TryTriggerSelf() {
  DoAction();
  return false;
}

void GuideObject::DoAction() {
  // The member is emptied before the close, so a DoAction set off by closing finds no dialog to
  // close again.
  const Handle<DialogBase> attached = std::exchange(dialog, nullptr);
  if (attached && !attached->GetNode().IsDoomed()) attached->OnClose();
}

void GuideObject::SaveStep(int stepId) {
  guideRecord->StepId = stepId;
  GuideManager::SaveGuideRecord(GroupKey(), *guideRecord);
}

void GuideObject::MoveNext() {
  if (IsCompleted()) return;
  const GuideStepVO next = GroupVo.GetNextStep(StepId());
  // Saved before acting, so a player who leaves during the action comes back to the new step.
  SaveStep(next.Id);
  DoAction();
  // Tests the step this call moved to, not the current one. DoAction may itself call MoveNext, as
  // ChallengeNumberGuide does at its hand-over, and then the inner call deals with the end.
  if (next.IsEnd) TriggerNext();
}

void GuideObject::MoveToStep(int stepId) {
  if (IsCompleted()) return;
  SaveStep(stepId);
  DoAction();
  if (GroupVo.GetNextStep(StepId()).IsEnd) TriggerNext();
}

void GuideObject::MoveToEnd() {
  if (IsCompleted()) return;
  // Without DoAction, a dialog that is still attached isn't closed here.
  SaveStep(GroupVo.EndStepId);
  TriggerNext();
}

// A tutorial of another scene only has its record moved on, and acts when that scene triggers it.
void GuideObject::TriggerNext() {
  const GuideRecordRef record = GroupVo.HasNext() ? GuideManager::GetGuideRecord(GroupVo.NextKey) : nullptr;
  const GuideGroupVO group = GuideManager::GetGroup(GroupVo.NextKey);
  // Starts the next group only from step 0, so one that is under way or finished isn't moved.
  // Without a next group the record is null, and `group` goes unused.
  if (!record || record->StepId > 0 || record->StepId >= group.EndStepId) return;
  if (GuideObject* next = GuideManager::Get<GuideObject>(group.Key)) {
    next->MoveNext();
  } else {
    record->StepId = group.GetNextStep(record->StepId).Id;
    GuideManager::SaveGuideRecord(group.Key, *record);
  }
}

void GuideObject::SetElements(std::vector<NodeRef> value) { elements = std::move(value); }

void GuideObject::OnAttach(DialogBase& attached, const std::string& sortLayerName, int orderInLayer) {
  dialog = attached;
  for (const NodeRef& element : elements) {
    // An element with a sorting of its own keeps it. It stays out of `lifted` too, or OnDetach
    // would wipe that sorting.
    if (!element || element->GetSorting()) continue;
    element->SetLayer(sortLayerName, orderInLayer);
    lifted.push_back(element);
  }
}

void GuideObject::OnDetach() {
  for (const NodeRef& element : std::exchange(lifted, {})) {
    // A node may have been destroyed while the dialog was open.
    if (element) element->SetSorting(std::nullopt);
  }
  // The elements serve one dialog; the next step has to set its own.
  elements.clear();
}

void GuideObject::Show(Vec2 maskPosition, std::optional<Vec2> target, std::optional<Vec2> handPosition,
                       std::string tip, float maskScaleValue, Breadcrumb from) {
  // This form and the ones that go through it insist on a tap on the target; only the form with
  // isMustClicked leaves the choice to the caller.
  GuideTutorialDialogContext context(this, maskPosition, handPosition, target, true, std::move(tip),
                                     maskScaleValue, std::move(from));
  ShowTutorial(std::move(context));
}

void GuideObject::Show(Vec2 maskPosition, std::string tip, float maskScaleValue) {
  Show(maskPosition, {}, {}, std::move(tip), maskScaleValue, OpenedFrom(""));
}

void GuideObject::Show(Vec2 maskPosition, float maskScaleValue, std::string from) {
  Show(maskPosition, {}, {}, "", maskScaleValue, OpenedFrom(std::move(from)));
}

void GuideObject::Show(Vec2 maskPosition, std::string tip, bool isMustClicked, float maskScaleValue) {
  ShowTutorial({this, maskPosition, {}, {}, isMustClicked, std::move(tip), maskScaleValue, nullptr});
}

void GuideObject::ShowTutorial(GuideTutorialDialogContext context) {
  // Of several elements the first is the one followed; with none, Focus stays empty.
  if (!elements.empty()) context.Focus = elements.front();
  DialogManager::ShowDialog(DialogType::GuideTutorialDialog, std::move(context));
}

void GuideObject::ShowWithTarget(Vec2 maskPosition, Vec2 target, float maskScaleValue, std::string from) {
  Show(maskPosition, target, {}, "", maskScaleValue, OpenedFrom(std::move(from)));
}

void GuideObject::ShowWithHandPostion(Vec2 maskPosition, Vec2 handPosition, float maskScaleValue,
                                      std::string from) {
  Show(maskPosition, {}, handPosition, "", maskScaleValue, OpenedFrom(std::move(from)));
}

}  // namespace brisvane
