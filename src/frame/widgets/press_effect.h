#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Shrinks the button on its node while it is pressed, or with "isZoomIn" swells it and brings it
// to the front. ButtonDownEffect and its twins differ in pace and in when they sound.
class PressEffect : public Component, public PointerListener {
 protected:
  explicit PressEffect(float tweenTime) : seconds(tweenTime) {}

  void Configure(const Json& settings) override;
  void Created() override { originalScale = GetNode().Scale(); }

  // Called only with "isPlayPressSound".
  virtual void PlayPressSound() {}
  virtual void PlayReleaseSound() {}

 private:
  void PointerDown(const Pointer&) override;
  void PointerUp(const Pointer&) override;
  void PointerEnter(const Pointer&) override;
  void PointerExit(const Pointer&) override;
  bool IsInteractable() const;
  void ShowPressed(bool pressed);

  float seconds;
  bool isPlayPressSound = false;
  bool isZoomIn = false;
  bool isDownButton = false;
  Vec2 zoomInScale{1.5f, 1.5f};
  Vec2 zoomOutScale{0.9f, 0.9f};
  Vec2 originalScale{1, 1};
  Tween tweener;
};

}  // namespace brisvane
