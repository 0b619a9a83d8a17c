#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace engine {

// A value from 0 to 1 across its node's width. It fills the image "Fill" and carries the child
// "Knob" along; either may be absent.
class Slider : public Component, public PointerListener, public DragListener {
 public:
  // By the player's hand only.
  Signal<float> changed;

  float Value() const { return value; }
  void SetValue(float fraction);

 protected:
  void Configure(const Json& settings) override;
  void Created() override { SetValue(value); }
  void PointerDown(const Pointer& pointer) override { Dragged(pointer); }
  void Dragged(const Pointer& pointer) override;

 private:
  float value = 0;
  bool interactable = true;
};

}  // namespace engine
