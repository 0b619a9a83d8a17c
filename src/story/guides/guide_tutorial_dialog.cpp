#include "frame/dialogs/dialog_base.h"
#include "story/guides/guide_dialog_contexts.h"
#include "story/guides/pointers.h"

namespace brisvane {
namespace {

constexpr float kSpotlightStart = 5;
constexpr float kSpotlightTime = 0.6f;
// In world units. A target lower than this has no room for the tip beneath it.
constexpr float kLowestTargetWithTipBelow = -3.5f;
constexpr float kTipBelow = -3.9f;
constexpr float kTipAbove = 2.7f;
// A new screen shape is laid out over a frame or two.
constexpr int kFramesToSettle = 3;

// Dims all but a spotlight on a tutorial's target, and points at it.
class GuideTutorialDialog final : public DialogBaseOf<GuideTutorialDialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::GuideTutorialDialog; }
  bool ShouldCloseOnEscape() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    ShowTip();
    if (Context().Object) Context().Object->OnAttach(*this, "UIGuide", 0);
    OnClick("ClickButton", &GuideTutorialDialog::CloseImmediate)->SetActive(!Context().isMustClick);
    Find("Pointer")->SetActive(Context().isMustClick);
    if (Context().Focus) focusAt = Context().Focus->WorldPosition();
    canvasAt = Screen::CanvasSize();
  }

 private:
  void Update() override {
    if (Screen::CanvasSize() != canvasAt) {
      canvasAt = Screen::CanvasSize();
      settling = kFramesToSettle;
    }
    if (settling > 0) {
      --settling;
      Follow();
      ShowTip();
    }
  }

  // Moves the spotlight, the tip and the hand by as much as the focus moved.
  void Follow() {
    if (!dialogContext || !Context().Focus) return;
    const Vec2 moved = Context().Focus->WorldPosition() - focusAt;
    if (moved == Vec2{}) return;
    focusAt += moved;
    Context().MaskPosition += moved;
    if (Context().Target) *Context().Target += moved;
    if (Context().HandPosition) *Context().HandPosition += moved;
    ShowTip();
    Find("Spotlight")->SetWorldPosition(Context().MaskPosition);
    PlayHand();
  }

  // A scene whose own controls lie beneath its targets names a place for the tip.
  void ShowTip() {
    const float targetY = Context().MaskPosition.y;
    const Handle<Node> tip = Find("Tip");
    tip->SetActive(!Context().Tip.empty());
    if (const Handle<Node> spot = Stage::Root().TryFind("TipSpot"))
      tip->SetWorldPosition(spot->WorldPosition());
    else
      tip->SetWorldPosition({0, targetY + (targetY < kLowestTargetWithTipBelow ? kTipAbove : kTipBelow)});
    tip->Find<Text>("Message")->SetText(Context().Tip);
  }

  void DoOpenAction() override {
    PlayMaskAnim();
    PlayHand();
  }

  void PlayHand() {
    const Vec2 start = Context().HandPosition.value_or(Context().MaskPosition);
    HandAnim& pointer = *Find<HandAnim>("Pointer");
    Context().Target ? pointer.PlayHandMoveAnim(start, *Context().Target, HandAnim::Move::Slide)
                     : pointer.PlayHandClickAnim(start);
  }

  void PlayMaskAnim() {
    const Handle<Node> mask = Find("Spotlight");
    mask->SetWorldPosition(Context().MaskPosition);
    mask->SetScale(kSpotlightStart * Context().MaskScaleValue);
    tweener = ScaleTo(mask, Context().MaskScaleValue, kSpotlightTime).Play(this);
  }

  void WillClose() override {
    if (dialogContext && Context().Object) Context().Object->OnDetach();
  }

  void DoCloseAction() override { DidClose(); }

  Vec2 focusAt{};
  Vec2 canvasAt{};
  int settling = 0;
};

REGISTER_COMPONENT(GuideTutorialDialog);

}  // namespace
}  // namespace brisvane
