/*
 * Takes a dialog from set-up through opening to destruction. Each way out passes through Leave,
 * which stops listeners and tells the manager; closing and replacing then animate towards
 * DidClose, while CloseImmediate goes there directly.
 */
#include "frame/dialogs/dialog_base.h"

#include "frame/base/create_notice.h"
#include "frame/dialogs/dialog_manager.h"

namespace brisvane {

void DialogBase::Initialize(const DialogContextRef&) {
  SetUpView();
  SendOnCreate(GetNode());
}

void DialogBase::OnOpen() {
  if (managed) DialogManager::OnOneDialogOpened(*this);
  DoOpenAction();
}

void DialogBase::Leave(void (*tellManager)(DialogBase&)) {
  WillClose();
  StopListening();
  if (managed) tellManager(*this);
}

void DialogBase::Close() {
  Leave(DialogManager::OnOneDialogClosed);
  DoCloseAction();
}

void DialogBase::CloseImmediate() {
  Leave(DialogManager::OnOneDialogClosed);
  DidClose();
}

void DialogBase::OnReplace() {
  Leave(DialogManager::OnOneDialogReplaced);
  DoCloseAction();
}

void DialogBase::Dispose() {
  // Must come before Leave, which would otherwise call the null function it is given here.
  managed = false;
  Leave(nullptr);
}

void DialogBase::DidClose() {
  tweener.Kill();
  managed = false;
  DestroySelf();
}

void DialogBase::DoOpenAction() { tweener = PopIn().Play(this); }

void DialogBase::DoCloseAction() {
  // Stops a pop-in still under way, so that the two animations do not fight.
  tweener.Kill();
  tweener = PopOut().OnComplete([this] { DidClose(); }).Play(this);
}

}  // namespace brisvane
