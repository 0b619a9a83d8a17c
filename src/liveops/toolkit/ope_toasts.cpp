/*
 * Shows two live-ops notices through OpeDialogController as toasts, so a dialog that is already
 * open is neither hidden nor closed. A context carries each notice's one value, and SetContext
 * uses it or keeps it for the button.
 */
#include "liveops/toolkit/ope_toasts.h"

#include "frame/audio/button_sounds.h"
#include "frame/audio/sound_helper.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {
namespace {

constexpr float kTipTime = 2;

}  // namespace

void NetworkErrorOpeDialog::ShowDialog(bool isBackHome) {
  OpeDialogController::ShowDialog("NetworkErrorDialog", NetworkErrorOpeDialogContext(isBackHome),
                                  OpeDialogShowOption::kToast);
}

void NetworkErrorOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  // Quiet, because OnCloseClicked plays the closing sound itself.
  Quiet(OnClick("OkButton", &NetworkErrorOpeDialog::OnCloseClicked));
  SoundHelper::Open();
}

void NetworkErrorOpeDialog::OnCloseClicked() {
  // Time returns to normal speed on both ways out, whether the button goes home or just closes the
  // notice.
  Clock::SetTimeScale(1);
  SoundHelper::Close();
  selfContext && selfContext->IsBackHome ? OpeReg::GameApi->GoHome("") : Close();
}

void TipsOpeDialog::ShowDialog(std::string context) {
  OpeDialogController::ShowDialog("TipsDialog", TipsOpeDialogContext(std::move(context)),
                                  OpeDialogShowOption::kToast);
}

void TipsOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  if (selfContext) Find<Text>("Message")->SetText(selfContext->context);
  OnClick("CloseButton", &TipsOpeDialog::OnCloseClickEvent);
  Sequence().Interval(kTipTime).Call([this] { Close(); }).Play(this);
}

REGISTER_COMPONENT(NetworkErrorOpeDialog);
REGISTER_COMPONENT(TipsOpeDialog);

}  // namespace brisvane
