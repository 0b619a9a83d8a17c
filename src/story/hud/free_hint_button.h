#pragma once

#include "frame/prelude.h"

namespace brisvane {

// A video button that shows its child "Particles" while it can be used.
class FreeHintButton final : public Component {
 public:
  void SetInteractable(bool interactable) {
    Find<Button>("")->SetInteractable(interactable);
    Find("Particles")->SetActive(interactable);
  }
};

}  // namespace brisvane
