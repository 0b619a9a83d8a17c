/*
 * Turns the spinner by the time each tick reports, one full turn a second: 0.1 seconds gives -36
 * degrees.
 */
#include "frame/scenes/loading_panel.h"

#include "frame/time/frame_timer.h"

namespace brisvane {

REGISTER_COMPONENT(LoadingPanel);

void LoadingPanel::Created() {
  constexpr float kDegreesPerSecond = -360;
  Find<FrameTimer>("")->onFrameUpdated = [spinner = Find("Spinner")](float frameTime) {
    spinner->SetRotation(spinner->Rotation() + kDegreesPerSecond * frameTime);
  };
}

void LoadingPanel::Restart() {
  const Handle<FrameTimer> frameTimer = Find<FrameTimer>("");
  // A running timer is left alone, so repeated calls are harmless.
  if (!frameTimer->IsRunning()) frameTimer->Play();
}

}  // namespace brisvane
