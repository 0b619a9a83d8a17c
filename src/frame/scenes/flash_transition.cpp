/*
 * Fades one image to opaque black on entering and to clear on leaving, then tells the base class
 * that the half is done.
 */
#include "frame/scenes/transition_base.h"

namespace brisvane {
namespace {

constexpr float kFadeTime = 0.16f;

// Fades to black and back.
class FlashTransition final : public TransitionBase {
 public:
  TransitionType GetTransitionType() const override { return TransitionType::Flash; }
  void Initialize() override { targetImage = Find<Image>(""); }

  void OnEnter() override {
    // Entering starts from clear; leaving starts from whatever alpha the image has.
    targetImage->SetColor(kBlack.WithAlpha(0));
    Fade(1, [this] { OnEnterComplete(); });
  }

  void OnExit() override {
    Fade(0, [this] { OnExitComplete(); });
  }

 private:
  void Fade(float alpha, Action then) {
    // Both halves share `tweener`, so a fade still running must end first.
    KillTween();
    tweener = FadeColorTo(targetImage, alpha, kFadeTime).Unscaled().OnComplete(std::move(then)).Play(this);
  }

  Handle<Image> targetImage;
};

REGISTER_COMPONENT(FlashTransition);

}  // namespace
}  // namespace brisvane
