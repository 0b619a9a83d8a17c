#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Shows one text at a time in its label "Message", for a few seconds.
class Tip final : public Component {
 public:
  // An empty message hides it.
  void ShowMessage(std::string message);

 private:
  Tween showing;
};

}  // namespace brisvane
