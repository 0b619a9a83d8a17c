/*
 * Takes a dialog from opening to its end. Close stops the listeners, takes the dialog off the
 * controller, plays the hide animation if there is one, and leaves the rest to DidClose. A dialog
 * destroyed without Close still reaches DisposeOnce through Destroyed, so both ways share one
 * cleanup.
 */
#include "liveops/toolkit/ope_dialog_base.h"

#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {

void OpeDialogBase::InitWith(std::string name) {
  dialogName = std::move(name);
  SetUpView();
}

void OpeDialogBase::OnOpen() {
  OpeReg::EventDispatcher.DispatchEvent(OpeEventName::DIALOG_OPENED);
  if (const auto animation = GetShowAnimation()) {
    showAnimation = animation->OnComplete([this] { OpenComplete(); }).Play(this);
  }
}

void OpeDialogBase::Close(bool animated, bool /*playSound*/) {
  if (closing) return;
  StartClosing();
  OpeDialogController::Remove(*this);
  if (const auto animation = animated ? GetHideAnimation() : std::nullopt) {
    animation->OnComplete([this] { DidClose(); }).Play(this);
  } else {
    DidClose();
  }
}

void OpeDialogBase::StartClosing() {
  closing = true;
  showAnimation.Kill();
  StopListening();
  OpeReg::EventDispatcher.RemoveEventListeners(this);
}

void OpeDialogBase::DisposeOnce() {
  // One that was built but never opened has nothing to dispose.
  if (dialogName.empty() || std::exchange(disposed, true)) return;
  // Repeats what Close has done, but is needed when the node was destroyed without it.
  StartClosing();
  RunContained([this] { Dispose(); });
}

void OpeDialogBase::DidClose() {
  // Disposes while the node still stands; the call from Destroyed then finds the work done.
  DisposeOnce();
  GetNode().Destroy();
  OpeReg::EventDispatcher.DispatchEvent(OpeEventName::DIALOG_CLOSED);
  if (!OpeDialogController::IsHasDialogShowing()) {
    OpeReg::EventDispatcher.DispatchEvent(OpeEventName::DIALOGS_ALL_CLEARED);
  }
}

}  // namespace brisvane
