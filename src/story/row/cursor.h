#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Marks the cell that the next letter goes to: a lit frame and a blinking underline.
class Cursor final : public Component {
 public:
  void StartAnim();
  void StopAnim();
  // Shows the underline alone, and still.
  void SetAlpha(float alpha);
  void Dispose() { tweener.Kill(); }

 private:
  Tween tweener;
};

}  // namespace brisvane
