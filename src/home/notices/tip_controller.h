#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Floats one short notice over the scene. Every scene uses Pieces/TipController.
class TipController : public Component {
 public:
  static inline Handle<TipController> instance;

  // A tip that is still showing goes at once, without its callback.
  void ShowTip(std::string message, Action onComplete = nullptr);

 private:
  void Created() override { instance = this; }

  Handle<Node> tip;
  Tween tweener;
};

}  // namespace brisvane
