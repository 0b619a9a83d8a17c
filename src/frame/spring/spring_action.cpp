/*
 * Connects a component's settings to its spring and passes the spring's notices to optional
 * callbacks. Configure registers the component as listener.
 */
#include "frame/spring/spring_action.h"

namespace brisvane {

REGISTER_COMPONENT(SpringAction);

void SpringAction::Configure(const Json& settings) {
  // Used when a setting is absent. On the solver's scale they become tension 237.44 and friction
  // 10.
  constexpr float kTension = 42, kFriction = 3;
  SetSpringConfig(settings["tension"].AsFloat(kTension), settings["friction"].AsFloat(kFriction));
  spring.AddListener(this);
}

void SpringAction::SetSpringConfig(float tension, float friction) {
  spring.SetSpringConfig(SpringConfig::FromDesignerTensionAndFriction(tension, friction));
}

void SpringAction::SetCurrentAndEndValue(float currentValue, float endValue, bool setAtRest) {
  spring.SetCurrentAndEndValue(currentValue, endValue, setAtRest);
}

void SpringAction::Forward(const Callback& callback) {
  // An unset callback is skipped, so users set only those they need.
  if (callback) callback(spring);
}

}  // namespace brisvane
