/*
 * Creates covers from templates and reports when they have closed and lifted. DoTransition enters
 * a cover, runs a callback behind it and exits a frame later; OnExitComplete then destroys the
 * cover.
 */
#include "frame/scenes/transition_base.h"

#include "frame/time/timer.h"

namespace brisvane {

Handle<TransitionBase> TransitionBase::Make(TransitionType type) {
  // Indexed by the enum's value, so the order must match TransitionType: Blind is 2 and gives
  // "Transitions/Blind".
  constexpr const char* kNames[] = {"None", "Flash", "Blind"};
  const std::string path = fmt::format("Transitions/{}", kNames[static_cast<int>(type)]);
  const auto transition = HasTemplate(path) ? Instantiate<TransitionBase>(path) : nullptr;
  if (transition) transition->Initialize();
  return transition;
}

void TransitionBase::DoTransition(TransitionType transitionType, Action callback) {
  TransitionBase& transition = *Make(transitionType);
  transition.OnEnterDidFinish.Add(&transition, [&transition, callback](TransitionType) mutable {
    RunContained([&] { RunOnce(callback); });
    Timer::ScheduleFrames(
        1, [&transition] { transition.OnExit(); }, &transition);
  });
  transition.OnEnter();
}

void TransitionBase::OnEnterComplete() { OnEnterDidFinish.Emit(GetTransitionType()); }

void TransitionBase::OnExitComplete() {
  // Listeners are told first, while the cover and its signals still exist. SceneNavigator clears
  // IsInTransition on this signal, so an override must still call this.
  OnExitDidFinish.Emit(GetTransitionType());
  DestroySelf();
}

}  // namespace brisvane
