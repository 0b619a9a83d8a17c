/*
 * Declares the spring and the interface through which it reports. The owner sets a config and an
 * end value, then calls Advance regularly; listeners get the spring itself and read the value from
 * it.
 */
#pragma once

#include "frame/prelude.h"
#include "frame/spring/spring_config.h"

namespace brisvane {

class Spring;

// A spring keeps plain pointers to its listeners and does not own them, so a listener must be
// removed before it dies, unless the spring goes first.
class SpringListener {
 public:
  virtual void OnSpringUpdate(Spring& spring) = 0;
  virtual void OnSpringAtRest(Spring& spring) = 0;
  virtual void OnSpringActivate(Spring& spring) = 0;
  virtual void OnSpringEndStateChange(Spring& spring) = 0;

 protected:
  // Protected and not virtual, so nobody can delete a listener through this interface.
  ~SpringListener() = default;
};

// A value pulled towards an end value by a damped spring.
class Spring {
 public:
  // Longer frames are cut to this: after a 0.1 second frame the spring moves on by 0.064 only,
  // which bounds the solver steps per call.
  static constexpr float MAX_DELTA_TIME_SEC = 0.064f;
  static constexpr float SOLVER_TIMESTEP_SEC = 0.001f;

  struct PhysicsState {
    float position = 0;
    float velocity = 0;
  };

  explicit Spring(SpringConfig config = SpringConfig::DEFAULT) : springConfig(config) {}

  SpringConfig GetSpringConfig() const { return springConfig; }
  void SetSpringConfig(SpringConfig config) { springConfig = config; }
  float GetRestSpeedThreshold() const { return restSpeedThreshold; }
  void SetRestSpeedThreshold(float threshold) { restSpeedThreshold = threshold; }
  float GetRestDisplacementThreshold() const { return restDisplacementThreshold; }
  void SetRestDisplacementThreshold(float threshold) { restDisplacementThreshold = threshold; }
  float GetCurrentValue() const { return currentState.position; }
  float GetVelocity() const { return currentState.velocity; }
  // Sends no notice. The next Advance wakes the spring if this speed is above the rest threshold
  // and tension is not 0.
  void SetVelocity(float velocity) { currentState.velocity = velocity; }

  void SetCurrentValue(float currentValue, bool setAtRest);
  void SetEndValue(float value);
  void SetCurrentAndEndValue(float currentValue, float value, bool setAtRest);
  void SetAtRest();
  void SetAtRestToEnd();

  bool IsAtRest() const;
  // The answer as of the last Advance; IsAtRest looks at the state now.
  bool WasAtRest() const { return wasAtRest; }
  float GetCurrentDisplacementDistance() const { return GetDisplacementDistanceForState(currentState); }
  float GetDisplacementDistanceForState(PhysicsState state) const {
    return std::abs(endValue - state.position);
  }
  bool IsCurrentValueApproximately(float value) const;

  void Advance(float deltaTime);

  void AddListener(SpringListener* listener);
  // False when the listener was not registered.
  bool RemoveListener(SpringListener* listener) { return std::erase(listeners, listener) > 0; }
  void RemoveAllListeners() { listeners.clear(); }

 private:
  void Integrate(float deltaTime);
  void SubStep();
  void Notify(void (SpringListener::*notice)(Spring&));

  SpringConfig springConfig;
  PhysicsState previousState;
  PhysicsState currentState;
  // Scratch state for the slopes in SubStep.
  PhysicsState tempState;
  float startValue = 0;
  float endValue = 0;
  bool wasAtRest = true;
  // Time received but not yet solved, carried over to the next Advance.
  float timeAccumulator = 0;
  // Both thresholds must be met, and a value equal to one still counts as rest.
  float restSpeedThreshold = 0.005f;
  float restDisplacementThreshold = 0.005f;
  std::vector<SpringListener*> listeners;
};

}  // namespace brisvane
