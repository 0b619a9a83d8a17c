#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Beside an Animator: passes on its clips' "OnDramaStepComplete" events.
class DramaCallback : public Component {
 public:
  std::function<void(int loops)> OnDramaStepCompleted;

  void OnDramaStepComplete(int loops);

 private:
  void Created() override;
};

}  // namespace brisvane
