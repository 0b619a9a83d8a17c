/*
 * Asks the player to allow notifications: the OK button passes the request to the platform and
 * closes the dialog at once, without waiting for an answer, while the close button just closes it.
 */
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

class NotificationGuideGiftDialog final : public StoryIpadAdaptedOpeDialogBase {
  DialogType GetDialogType() const override { return DialogType::NotificationGuideDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBase::Initialize(context);
    OnClick("CloseButton", &NotificationGuideGiftDialog::Close);
    OnClick("OkButton", [this] {
      Reg::PlatformAPI->RequestNotification();
      Close();
    });
  }
};

REGISTER_COMPONENT(NotificationGuideGiftDialog);

}  // namespace
}  // namespace brisvane
