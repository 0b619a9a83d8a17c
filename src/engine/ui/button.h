#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace engine {

// Makes its node tappable, and darkens it while it is pressed or cannot be used.
class Button : public Component, public PointerListener {
 public:
  Signal<> clicked;

  // Every button's click, before the button's own listeners hear it: for what all buttons share.
  static Signal<const Button&>& AnyClicked();

  // A button that is not interactable still stops taps from reaching what lies beneath.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

 protected:
  void Configure(const Json& settings) override;
  void Disabled() override;
  void PointerDown(const Pointer&) override;
  void PointerUp(const Pointer&) override;
  void PointerClick(const Pointer&) override;
  // Only while interactable.
  virtual void Clicked() { clicked.Emit(); }

 private:
  void SetPressed(bool value);

  bool interactable = true;
  bool pressed = false;
  float pressedShade = 0.88f;
  float disabledShade = 0.65f;
};

}  // namespace engine
