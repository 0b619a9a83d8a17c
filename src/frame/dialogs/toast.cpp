/*
 * Shows a message that closes after a set time, placed over the scene's toast spot if there is
 * one.
 */
#include "frame/dialogs/toast.h"

#include "frame/audio/sound_helper.h"
#include "frame/time/timer.h"

namespace brisvane {

REGISTER_COMPONENT(Toast);

void Toast::UpdateToast(std::string toast, Action callback) {
  Find<Text>("Message")->SetText(std::move(toast));
  dismissCallback = std::move(callback);
  StartAutoDismiss(DefaultAutoDismissDuration);
}

void Toast::StartAutoDismiss(float dismissTime) {
  // A new message gets its full time; the earlier timer would cut it short.
  dismissRoutine.Stop();
  dismissRoutine = Timer::Schedule(
      dismissTime, [this] { Close(); }, this);
}

void Toast::WillClose() {
  closing = true;
  dismissRoutine.Stop();
}

void Toast::DoOpenAction() {
  spot = Stage::Root().TryFind("ToastSpot");
  // A spot with a size fits the toast into a strip of the scene.
  if (spot && spot->Size() != Vec2{}) Find("Panel")->SetSize(spot->Size());
  // Puts the toast in place before it starts to appear.
  Update();
  SoundHelper::Illegal();
  DialogBase::DoOpenAction();
}

void Toast::Update() {
  if (spot) Find("Panel")->SetWorldPosition(spot->WorldPosition());
}

void Toast::DoCloseAction() {
  DialogBase::DoCloseAction();
  // Runs as the closing animation starts, not when it ends.
  RunOnce(dismissCallback);
}

}  // namespace brisvane
