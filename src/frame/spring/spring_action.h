/*
 * Wraps a Spring as a component, so that game code can follow it through four callbacks instead of
 * implementing the listener interface.
 */
#pragma once

#include "frame/prelude.h"
#include "frame/spring/spring.h"

namespace brisvane {

// Advances a spring on the fixed step. Tension and friction are on the designer's scale.
class SpringAction : public Component, private SpringListener {
 public:
  using Callback = std::function<void(Spring&)>;
  // Each gets the live spring by reference and may read it or give it a new end value.
  Callback OnUpdate, OnAtRest, OnActivate, OnEndStateChange;

  void SetSpringConfig(float tension, float friction);
  void SetCurrentAndEndValue(float currentValue, float endValue, bool setAtRest);
  void SetAtRest() { spring.SetAtRest(); }
  void SetAtRestToEnd() { spring.SetAtRestToEnd(); }

 private:
  void Configure(const Json& settings) override;
  // A fixed step keeps the motion independent of the frame rate.
  void FixedUpdate() override { spring.Advance(Clock::kFixedStep); }

  void OnSpringUpdate(Spring&) override { Forward(OnUpdate); }
  void OnSpringAtRest(Spring&) override { Forward(OnAtRest); }
  void OnSpringActivate(Spring&) override { Forward(OnActivate); }
  void OnSpringEndStateChange(Spring&) override { Forward(OnEndStateChange); }
  void Forward(const Callback& callback);

  // Held by value, so the spring and its registered listener have the same lifetime.
  Spring spring;
};

}  // namespace brisvane
