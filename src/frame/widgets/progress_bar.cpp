/*
 * Clamps the public value every frame before the image receives it.
 */
#include "frame/widgets/progress_bar.h"

namespace brisvane {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Update() {
  value = std::clamp(value, 0.f, 1.f);
  valueImage->SetFillAmount(value);
}

}  // namespace brisvane
