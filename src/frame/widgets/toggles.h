#pragma once

#include "frame/prelude.h"

namespace brisvane {

// An on-or-off control on a node with a Button and an Image. A tap only calls the registered
// actions; it is they that toggle it.
class TwoStateControl : public Component {
 public:
  bool IsOn() const { return isOn; }
  virtual void Reset(bool on);
  void Toggle() { Reset(!isOn); }
  virtual void UpdateState() = 0;

  void RegisterAction(const Mortal* owner, Action action);
  void UnregisterAction(const Mortal* owner);

 protected:
  // "backgrounds": [on, off]; a state without one keeps the picture as it is.
  void Configure(const Json& settings) override;
  void ShowStatePicture(std::string_view imageName, const std::vector<std::string>& onAndOff) const;

  std::vector<std::string> bgSprites;

 private:
  bool isOn = false;
};

// Shows its state in the child "Icon", from "icons": [on, off].
class ToggleButton : public TwoStateControl {
 public:
  void UpdateState() override;

 private:
  void Configure(const Json& settings) override;

  std::vector<std::string> iconSprites;
};

// Shows its state by the children "OnHandle" and "OffHandle", when it has both.
class Switch : public TwoStateControl {
 public:
  void Reset(bool on) override;
  void UpdateState() override;
};

}  // namespace brisvane
