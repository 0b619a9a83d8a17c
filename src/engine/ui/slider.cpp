/*
 * Turns the pointer's place across the node into a fraction, which SetValue clamps and shows
 * through the fill and the knob.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Configure(const Json& settings) {
  value = settings["value"].AsFloat();
  interactable = settings["interactable"].AsBool(true);
  if (interactable) GetNode().SetTakesTaps(true);
}

void Slider::SetValue(float fraction) {
  value = std::clamp(fraction, 0.f, 1.f);
  if (const Handle<Image> fill = TryFind<Image>("Fill")) fill->SetFillAmount(value);
  if (const Handle<Node> knob = TryFind("Knob")) knob->SetAnchors({value, 0.5f}, {value, 0.5f});
}

void Slider::Dragged(const Pointer& pointer) {
  const Rect rect = GetNode().LocalRect();
  if (!interactable || rect.IsEmpty()) return;
  const float before = value;
  SetValue((GetNode().WorldToLocal(pointer.position).x - rect.min.x) / rect.Width());
  // Compared after clamping, so dragging on beyond an end emits nothing more.
  if (value != before) changed.Emit(value);
}

}  // namespace engine
