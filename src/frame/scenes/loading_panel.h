#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The loading overlay, whose spinner moves on at each tick of its FrameTimer.
class LoadingPanel : public Component {
 public:
  void Restart();

 private:
  void Created() override;
};

}  // namespace brisvane
