/*
 * Scales a button's node as the pointer presses, leaves, returns and releases. isDownButton
 * carries a press from PointerDown to PointerUp: leaving restores the size but keeps the press, so
 * returning shows it again. The subclasses at the end supply just a tween time and a press sound.
 */
#include "frame/widgets/press_effect.h"

#include "frame/audio/sound_helper.h"

namespace brisvane {

void PressEffect::Configure(const Json& settings) {
  isPlayPressSound = settings["isPlayPressSound"].AsBool();
  isZoomIn = settings["isZoomIn"].AsBool();
  zoomInScale = ReadVec2(settings["zoomInScale"], zoomInScale);
  zoomOutScale = ReadVec2(settings["zoomOutScale"], zoomOutScale);
}

bool PressEffect::IsInteractable() const {
  const Button* button = GetNode().Get<Button>();
  // A node without a Button counts as locked, so presses on it are ignored.
  return button && button->IsInteractable();
}

void PressEffect::ShowPressed(bool pressed) {
  // Applied to the scale recorded at creation, not the current one, so interrupted tweens don't
  // add up: an original 2 with factor 0.9 heads for 1.8 every time.
  const Vec2 factor = !pressed ? Vec2(1) : isZoomIn ? zoomInScale : zoomOutScale;
  tweener.Kill();
  tweener = ScaleTo(this, originalScale * factor, seconds).Play(this);
  if (pressed && isZoomIn) GetNode().BringToFront();
}

void PressEffect::PointerDown(const Pointer&) {
  if (!IsInteractable()) return;
  isDownButton = true;
  if (isPlayPressSound) PlayPressSound();
  ShowPressed(true);
}

// Also for a button that was locked while it was down, which would otherwise stay small.
void PressEffect::PointerUp(const Pointer&) {
  // Clears the press and leaves if there was none, so releasing a press that was refused does
  // nothing.
  if (!std::exchange(isDownButton, false)) return;
  ShowPressed(false);
  if (isPlayPressSound && IsInteractable()) PlayReleaseSound();
}

void PressEffect::PointerEnter(const Pointer&) {
  // Without the press check, merely hovering would look like pressing.
  if (isDownButton && IsInteractable()) ShowPressed(true);
}

void PressEffect::PointerExit(const Pointer&) {
  if (isDownButton && IsInteractable()) ShowPressed(false);
}

namespace {

class ButtonDownEffect final : public PressEffect {
 public:
  ButtonDownEffect() : PressEffect(0.05f) {}
  void PlayPressSound() override { SoundHelper::Button(); }
};

class ButtonDownEffectEx final : public PressEffect {
 public:
  ButtonDownEffectEx() : PressEffect(0.1f) {}
  void PlayPressSound() override { SoundHelper::PressLetter(); }
};

REGISTER_COMPONENT(ButtonDownEffect);
REGISTER_COMPONENT(ButtonDownEffectEx);

}  // namespace
}  // namespace brisvane
