/*
 * Runs one timed sequence: overlay up, wait, open the pop-up, wait, overlay down.
 */
#include "home/notices/loading_before_dialog.h"

#include "frame/scenes/scene_navigator.h"

namespace brisvane {

void LoadingBeforeDialog::Show(const Component& scene, Action openDialog, float before, float after) {
  // Killing the old sequence drops the callback that would hide its overlay, so it is hidden here
  // first.
  if (sequence.IsPlaying()) SceneNavigator::Instance->HideLoadingPanel();
  sequence.Kill();
  SceneNavigator::Instance->ShowLoadingPanel();
  sequence = Sequence()
                 .Interval(before)
                 .Call(std::move(openDialog))
                 .Interval(after)
                 .OnComplete([] { SceneNavigator::Instance->HideLoadingPanel(); })
                 .Play(scene);
}

}  // namespace brisvane
