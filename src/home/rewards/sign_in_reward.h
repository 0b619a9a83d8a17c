#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The banner of a two-week login promotion, which ends by asking for an e-mail address.
class SignInReward final : public Component {
 public:
  void Init();

 private:
  void Refresh();
  void OnDropClicked();
  void OnSendClicked();

  Tween fold;
  bool isUnfolded = false;
};

}  // namespace brisvane
