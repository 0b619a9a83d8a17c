#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A button that plays a rewarded video: it spins while the video loads, and takes taps once it is ready.
class VideoButton : public Component {
 public:
  void ShowReady(bool isReady);
};

}  // namespace brisvane
