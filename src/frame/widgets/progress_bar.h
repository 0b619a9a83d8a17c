#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Keeps the filled image "Fill" at `value`, from 0 to 1.
class ProgressBar : public Component {
 public:
  float value = 0;

 private:
  void Created() override { valueImage = Find<Image>("Fill"); }
  void Update() override;

  Handle<Image> valueImage;
};

}  // namespace brisvane
