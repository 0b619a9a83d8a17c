#include "home/drama/cut_scene_contexts.h"
#include "home/rules/drama_vo.h"

namespace brisvane {
namespace {

constexpr float kAppearTime = 0.5f;
constexpr float kPauseBetweenMessages = 0.3f;
constexpr float kReadingTime = 2;

// The boat under the moon: the end of the escape.
class EscapeSuccessDialog final : public DialogBaseOf<DramaContext> {
  DialogType GetDialogType() const override { return DialogType::EscapeSuccessDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    continueButton = OnClick("ContinueButton", &EscapeSuccessDialog::OnContinueClicked);
  }

  // Closing without the page would leave the won level on the board with no way on.
  void OnEscapeClose() override { Continue(); }

  void DoOpenAction() override {
    tweener = Sequence()
                  .Append(FadeTo(Find("Message1"), 1, kAppearTime))
                  .Interval(kPauseBetweenMessages)
                  .Append(FadeTo(Find("Message2"), 1, kAppearTime))
                  .Interval(kReadingTime)
                  .Append(ScaleTo(continueButton, 1, kAppearTime))
                  .Play(this);
  }

  void OnContinueClicked() { Continue(); }

  void Continue() {
    OpenLevelClearPage(Context().CurrentLevelOrder, Context().From);
    Close();
  }

  Handle<Button> continueButton;
};

REGISTER_COMPONENT(EscapeSuccessDialog);

}  // namespace
}  // namespace brisvane
