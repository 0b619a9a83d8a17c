/*
 * Moves a value towards its end value in small fixed solver steps and tells listeners what
 * happened. Setters change the state at once, while Advance integrates elapsed time, snaps to the
 * end when movement has died down and sends the notices. A spring that was at rest and still is
 * costs nothing and sends nothing.
 */
#include "frame/spring/spring.h"

namespace brisvane {

void Spring::SetCurrentValue(float currentValue, bool setAtRest) {
  startValue = currentState.position = currentValue;
  // Listeners are told while the old end value still stands; SetAtRest moves it afterwards.
  Notify(&SpringListener::OnSpringUpdate);
  if (setAtRest) SetAtRest();
}

void Spring::SetEndValue(float value) {
  // A repeated end value is ignored only at rest. Otherwise velocity is kept, so a moving spring
  // turns smoothly to its new end.
  if (value == endValue && IsAtRest()) return;
  startValue = currentState.position;
  endValue = value;
  Notify(&SpringListener::OnSpringEndStateChange);
}

void Spring::SetCurrentAndEndValue(float currentValue, float value, bool setAtRest) {
  startValue = currentState.position = currentValue;
  // Must come before endValue is set, because SetAtRest overwrites it. With (2, 5, true) the
  // spring stands still at 2 and then heads for 5.
  if (setAtRest) SetAtRest();
  endValue = value;
  Notify(&SpringListener::OnSpringEndStateChange);
  Notify(&SpringListener::OnSpringUpdate);
}

void Spring::SetAtRest() {
  endValue = currentState.position;
  SetAtRestToEnd();
}

void Spring::SetAtRestToEnd() {
  // SubStep's first slope reads this position as it stands, so it has to follow the value.
  tempState.position = endValue;
  currentState = {endValue, 0};
}

bool Spring::IsAtRest() const {
  // Without tension nothing pulls the value, so it counts as at rest wherever it is.
  return springConfig.tension == 0 ||
         (std::abs(currentState.velocity) <= restSpeedThreshold && IsCurrentValueApproximately(endValue));
}

bool Spring::IsCurrentValueApproximately(float value) const {
  return std::abs(currentState.position - value) <= restDisplacementThreshold;
}

void Spring::Advance(float deltaTime) {
  bool atRest = IsAtRest();
  if (atRest && wasAtRest) return;
  Integrate(std::min(deltaTime, MAX_DELTA_TIME_SEC));
  if (IsAtRest()) {
    // With no pull the value stays where it is and the end moves to it; otherwise the value snaps
    // to the end.
    if (springConfig.tension <= 0) endValue = currentState.position;
    startValue = endValue;
    currentState = {endValue, 0};
    atRest = true;
  }
  // A spring that wakes and settles within one call sends activate, update and at-rest, in that
  // order.
  const bool woke = std::exchange(wasAtRest, atRest);
  // Iterates over a copy, so a listener may add or remove listeners from inside its notice.
  for (SpringListener* listener : std::vector(listeners)) {
    if (woke) listener->OnSpringActivate(*this);
    listener->OnSpringUpdate(*this);
    if (atRest) listener->OnSpringAtRest(*this);
  }
}

void Spring::Integrate(float deltaTime) {
  timeAccumulator += deltaTime;
  while (timeAccumulator > SOLVER_TIMESTEP_SEC) {
    timeAccumulator -= SOLVER_TIMESTEP_SEC;
    // Saved just before the last step, for the blend below. From 0.0025, two steps leave 0.0005,
    // so alpha is 0.5 and the result lies halfway between the last two states.
    if (timeAccumulator < SOLVER_TIMESTEP_SEC) previousState = currentState;
    SubStep();
  }
  if (timeAccumulator <= 0) return;
  const float alpha = timeAccumulator / SOLVER_TIMESTEP_SEC;
  currentState = {std::lerp(previousState.position, currentState.position, alpha),
                  std::lerp(previousState.velocity, currentState.velocity, alpha)};
}

// Fourth-order Runge-Kutta. A slope is (velocity, acceleration).
void Spring::SubStep() {
  constexpr float h = SOLVER_TIMESTEP_SEC;
  const auto [x, v] = currentState;
  const auto slope = [this] {
    return Vec2(tempState.velocity, springConfig.tension * (endValue - tempState.position) -
                                        springConfig.friction * tempState.velocity);
  };
  const auto slopeAfter = [&](Vec2 earlier, float time) {
    // Tries a point along the earlier slope; currentState itself stays unchanged until all four
    // slopes are known.
    tempState = {currentState.position + earlier.x * time, currentState.velocity + earlier.y * time};
    return slope();
  };
  tempState.velocity = v;
  const Vec2 a = slope();
  const Vec2 b = slopeAfter(a, h / 2);
  const Vec2 c = slopeAfter(b, h / 2);
  const Vec2 d = slopeAfter(c, h);
  const Vec2 change = (a + 2.f * (b + c) + d) / 6.f * h;
  currentState = {x + change.x, v + change.y};
}

void Spring::AddListener(SpringListener* listener) {
  // A listener added twice is still notified once.
  if (std::ranges::count(listeners, listener) == 0) listeners.push_back(listener);
}

void Spring::Notify(void (SpringListener::*notice)(Spring&)) {
  for (SpringListener* listener : std::vector(listeners)) (listener->*notice)(*this);
}

}  // namespace brisvane
