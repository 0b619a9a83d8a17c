#pragma once

#include "frame/prelude.h"

namespace brisvane {

enum class TransitionType { None, Flash, Blind };

// A cover for the screen, which destroys itself once it has lifted again.
class TransitionBase : public Component {
 public:
  // Initialised and ready to enter; empty for None.
  static Handle<TransitionBase> Make(TransitionType type);
  // Covers, runs the callback, and uncovers a frame later.
  static void DoTransition(TransitionType transitionType, Action callback);

  virtual TransitionType GetTransitionType() const = 0;
  virtual void Initialize() {}
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;

  void KillTween() { tweener.Kill(); }
  void DestroySelf() { GetNode().Destroy(); }

  Signal<TransitionType> OnEnterDidFinish;
  Signal<TransitionType> OnExitDidFinish;

 protected:
  void Created() override { GetNode().SetLayer("Transition"); }
  virtual void OnEnterComplete();
  virtual void OnExitComplete();

  Tween tweener;
};

}  // namespace brisvane
