#pragma once

#include "engine/ui/button.h"

namespace engine {

// A button that flips with each tap, and shows its child "On" or "Off" accordingly. Either may be absent.
class Toggle : public Button {
 public:
  // By the player's tap only.
  Signal<bool> changed;

  bool IsOn() const { return on; }
  void SetOn(bool value);

 protected:
  void Configure(const Json& settings) override;
  void Created() override { SetOn(on); }
  void Clicked() override;

 private:
  bool on = false;
};

}  // namespace engine
