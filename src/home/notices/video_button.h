#pragma once

#include "frame/events/app_event_type.h"
#include "frame/prelude.h"

namespace brisvane {

// A button that plays a rewarded video: it spins while the video loads, and takes taps once it is ready.
class VideoButton : public Component {
 public:
  void ShowReady(bool isReady);
};

// What one kind of rewarded video pays: the host says that a showing earned it, and it is paid as
// that showing closes, once.
class VideoReward final : public Component {
 public:
  // For the screen's life. `afterClosing` runs after every closing, paid or not.
  static VideoReward& Listen(Component& screen, AppEventType rewarded, AppEventType closed, Action pay,
                             Action afterClosing = nullptr);
  // The showing under way has earned its reward.
  bool IsRewarded() const { return isRewarded; }

 private:
  void OnRewarded() { isRewarded = true; }
  void OnClosed();

  Action pay;
  Action afterClosing;
  bool isRewarded = false;
};

}  // namespace brisvane
