#include "frame/dialogs/dialog_base.h"
#include "story/guides/guide_dialog_contexts.h"

namespace brisvane {
namespace {

constexpr float kStepTime = 0.45f;

// One message on a dimmed screen, with a tutorial's elements lifted above it.
class SimpleGuideDialog final : public DialogBaseOf<SimpleGuideDialogContext> {
 public:
  DialogType GetDialogType() const override { return DialogType::SimpleGuideDialog; }
  bool ShouldCloseOnEscape() const override { return false; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    Find<Text>("Message")->SetText(Context().Message);
    GetNode().SetLayer(Context().SortingLayer, Context().OrderInLayer);
    if (Context().Target) Context().Target->OnAttach(*this, Context().SortingLayer, 0);
  }

 private:
  // The tutorial goes on in the middle of play, so the fading cover must not swallow the next swipe.
  void WillClose() override {
    GetNode().SetIgnoresTaps(true);
    if (Context().Target) Context().Target->OnDetach();
  }

  void DoOpenAction() override {
    GetNode().SetAlpha(0);
    panel->SetScale(0);
    tweener = Sequence()
                  .Append(FadeTo(this, 1, kStepTime))
                  .Append(ScaleTo(panel, 1, kStepTime).With(Ease::OutBack))
                  .Unscaled()
                  .Play(this);
  }
};

REGISTER_COMPONENT(SimpleGuideDialog);

}  // namespace
}  // namespace brisvane
