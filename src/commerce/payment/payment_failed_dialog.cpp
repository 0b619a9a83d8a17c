/*
 * Shows the dialog for a failed payment, whose buttons close it, dispatch PaymentRetry or contact
 * support. Opening and closing share Step, which fades the dialog and scales its panel together.
 * Both keep their tween in the same field, and DidClose waits for the closing one to complete.
 */
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

constexpr float kStepTime = 0.15f;
constexpr float kSmall = 0.8f;
constexpr float kOvershoot = 1.05f;

class PaymentFailedDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::PaymentFailedDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("CloseButton", [this] { Close(); });
    OnClick("RetryButton", [this] {
      CloseImmediate();
      Reg::EventDispatcher.DispatchEvent(AppEventType::PaymentRetry);
    });
    OnClick("SupportButton", [] { Reg::PlatformAPI->ContactUs(); });
  }

  void DoOpenAction() override {
    GetNode().SetAlpha(0);
    panel->SetScale(kSmall);
    // The panel grows from 0.8 to 1.05 in 0.15, then settles at 1 in another 0.15.
    tweener = Step(1, kOvershoot).Append(ScaleTo(panel, 1, kStepTime)).Play(this);
  }

  void DoCloseAction() override {
    // The opening tween may still be running and would pull the same alpha and scale the other
    // way.
    tweener.Kill();
    tweener = Step(0, kSmall).OnComplete([this] { DidClose(); }).Play(this);
  }

  Tween Step(float alpha, float scale) {
    return Sequence()
        .Append(FadeTo(this, alpha, kStepTime))
        .Join(ScaleTo(panel, scale, kStepTime))
        .Unscaled();
  }
};

REGISTER_COMPONENT(PaymentFailedDialog);

}  // namespace
}  // namespace brisvane
