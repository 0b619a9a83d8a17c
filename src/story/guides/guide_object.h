#pragma once

#include "frame/dialogs/dialog_base.h"
#include "frame/prelude.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/rules/guide_manager.h"

namespace brisvane {

// Base of a step-wise tutorial in a scene: it moves its group's saved step on and acts for each.
// An override of Created or DoAction calls this one's first.
class GuideObject : public IGuideObject {
 public:
  virtual std::string GroupKey() const = 0;

  void OnAttach(DialogBase& attached, const std::string& sortLayerName, int orderInLayer) override;
  void OnDetach() override;
  // Acts for the current step, and lets the next tutorial be asked.
  bool TryTriggerSelf() override;

  // These three do nothing once the group is completed. MoveToEnd runs no action.
  void MoveNext();
  void MoveToStep(int stepId);
  void MoveToEnd();
  bool IsCompleted() const { return StepId() >= GroupVo.EndStepId; }
  int StepId() const { return guideRecord->StepId; }

 protected:
  void Created() override;
  // Closes the attached dialog.
  virtual void DoAction();
  void TriggerNext();

  // What the next dialog lifts above its dimming.
  void SetElements(std::vector<NodeRef> value);

  // Each opens the highlight dialog. Positions are in world units.
  void Show(Vec2 maskPosition, std::optional<Vec2> target, std::optional<Vec2> handPosition, std::string tip,
            float maskScaleValue, Breadcrumb from);
  void Show(Vec2 maskPosition, std::string tip, float maskScaleValue);
  void Show(Vec2 maskPosition, float maskScaleValue, std::string from);
  void Show(Vec2 maskPosition, std::string tip, bool isMustClicked, float maskScaleValue);
  void ShowWithTarget(Vec2 maskPosition, Vec2 target, float maskScaleValue, std::string from);
  void ShowWithHandPostion(Vec2 maskPosition, Vec2 handPosition, float maskScaleValue, std::string from);

  GuideGroupVO GroupVo;
  GuideRecordRef guideRecord;
  Handle<DialogBase> dialog;

 private:
  void SaveStep(int stepId);
  void ShowTutorial(GuideTutorialDialogContext context);

  std::vector<NodeRef> elements;
  // Those of the elements that had no layer of their own.
  std::vector<NodeRef> lifted;
};

}  // namespace brisvane
