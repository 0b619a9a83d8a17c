#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Opens a pop-up behind the loading overlay, which keeps a tap meant for the scene from hitting it.
// A scene has one of these, and a new request replaces the one under way.
class LoadingBeforeDialog {
 public:
  void Show(const Component& scene, Action openDialog, float before = 1, float after = 0.6f);

 private:
  Tween sequence;
};

}  // namespace brisvane
