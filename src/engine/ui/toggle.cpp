/*
 * Holds the on state; a click flips it, updates the marks and emits the new value before the base
 * button handles the click.
 */
#include "engine/ui/toggle.h"

namespace engine {

REGISTER_COMPONENT(Toggle);

void Toggle::Configure(const Json& settings) {
  Button::Configure(settings);
  on = settings["on"].AsBool();
}

void Toggle::SetOn(bool value) {
  on = value;
  if (const Handle<Node> mark = TryFind("On")) mark->SetActive(on);
  if (const Handle<Node> mark = TryFind("Off")) mark->SetActive(!on);
}

void Toggle::Clicked() {
  SetOn(!on);
  changed.Emit(on);
  Button::Clicked();
}

}  // namespace engine
