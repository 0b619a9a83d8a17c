#pragma once

#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// A label that shows an explanation for a few seconds. Every board scene uses Pieces/ExpTips.
class ExpTips : public MonoSingleton<ExpTips> {
 public:
  void ShowMessage(std::string message);

 private:
  Tween showSequence;
};

}  // namespace brisvane
