/*
 * Turns pointer events into a shade and a click. Every change of state goes through SetPressed,
 * which picks the shade anew.
 */
#include "engine/ui/button.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::Configure(const Json& settings) {
  GetNode().SetTakesTaps(true);
  pressedShade = settings["pressedShade"].AsFloat(pressedShade);
  disabledShade = settings["disabledShade"].AsFloat(disabledShade);
  // Comes last, because it applies the shades read above.
  SetInteractable(settings["interactable"].AsBool(true));
}

void Button::SetInteractable(bool value) {
  interactable = value;
  SetPressed(pressed);
}

void Button::SetPressed(bool value) {
  pressed = value;
  GetNode().SetShade(!interactable ? disabledShade : pressed ? pressedShade : 1);
}

void Button::Disabled() { SetPressed(false); }
void Button::PointerDown(const Pointer&) { SetPressed(true); }
void Button::PointerUp(const Pointer&) { SetPressed(false); }

Signal<const Button&>& Button::AnyClicked() {
  static Signal<const Button&> any;
  return any;
}

void Button::PointerClick(const Pointer&) {
  if (!interactable) return;
  // Interactability was checked once, so a shared listener that turns the button off does not stop
  // this click.
  AnyClicked().Emit(*this);
  Clicked();
}

}  // namespace engine
