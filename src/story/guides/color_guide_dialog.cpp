/*
 * Shows the tips of kTips one at a time. Each tap on a continue button reports the current tip as
 * done, then slides it out and the next one in; the last tap closes the dialog and dispatches
 * MoveNextGuide. The index `current` decides which tip Enter and the tap handler work on.
 */
#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"
#include "story/guides/guide_dialog_contexts.h"

namespace brisvane {
namespace {

struct ColorTip {
  const char* node;
  const char* doneEvent;
};
// Shown in this order. Each node must have a ContinueButton below it.
constexpr ColorTip kTips[] = {
    {"ClueTip", "done_clue_tip"}, {"YellowTip", "done_yellow_tip"}, {"GreenTip", "done_green_tip"}};

constexpr float kEnterFrom = -800;
constexpr float kEnterTime = 0.3f;
constexpr float kLeaveTo = 1200;
constexpr float kLeaveTime = 0.2f;
constexpr float kFadeTime = 0.1f;
constexpr float kCloseTime = 0.2f;

// Three tips on the colours of the clues, one for each tap.
class ColorGuideDialog final : public StoryIpadAdaptedOpeDialogBaseOf<ColorGuideDialogContext> {
  DialogType GetDialogType() const override { return DialogType::ColorGuideDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    panel->SetY(Context().positionY);
    for (const ColorTip& tip : kTips)
      OnClick(fmt::format("{}/ContinueButton", tip.node), &ColorGuideDialog::OnContinueClicked);
  }

  void DoOpenAction() override {
    GetNode().SetAlpha(0);
    tweener = Sequence().Append(Enter()).Join(FadeTo(this, 1, kFadeTime)).Play(this);
  }

  // Expects `current` to be on the tip to show. The node is set up when this is called, not when
  // its part of the sequence starts, so it waits unseen at x -800 while the old tip leaves.
  Tween Enter() {
    const Handle<Node> tip = Find(kTips[current].node);
    tip->SetActive(true);
    tip->SetX(kEnterFrom);
    tip->SetAlpha(0);
    return Sequence().Append(MoveXTo(tip, 0, kEnterTime).With(Ease::OutBack)).Join(FadeTo(tip, 1, kFadeTime));
  }

  void OnContinueClicked() {
    // Without this, a quick second tap would skip the tip that is still sliding in.
    if (tweener.IsPlaying()) return;
    const Handle<Node> tip = Find(kTips[current].node);
    UserBehaviorUtil::TrackUserBehavior("guide", kTips[current].doneEvent, true);
    // The third tap raises the index from 2 to 3, past the end of kTips, so this path must return
    // before Enter() is called.
    if (++current == std::size(kTips)) {
      Close();
      Reg::EventDispatcher.DispatchEvent(AppEventType::MoveNextGuide, 1);
      return;
    }
    tweener = Sequence()
                  .Append(FadeTo(tip, 0, kFadeTime))
                  .Join(MoveXTo(tip, kLeaveTo, kLeaveTime))
                  .Call([tip] { tip->SetActive(false); })
                  .Append(Enter())
                  .Play(this);
  }

  void DoCloseAction() override {
    // The opening fade may still be running and would drive the same alpha.
    tweener.Kill();
    tweener = FadeTo(this, 0, kCloseTime).OnComplete([this] { DidClose(); }).Play(this);
  }

  size_t current = 0;
};

REGISTER_COMPONENT(ColorGuideDialog);

}  // namespace
}  // namespace brisvane
