#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"

namespace brisvane {
namespace {

// Points a player who cannot pay to the shop. It reports under the quit dialog's event names.
class NoEnoughCoinDialog final : public StoryIpadAdaptedOpeDialogBaseOf<DialogContext> {
  DialogType GetDialogType() const override { return DialogType::NoEnoughCoinDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("GoButton", &NoEnoughCoinDialog::OnShopClicked);
    OnClick("CloseButton", &NoEnoughCoinDialog::OnCloseClicked);
  }

  void OnShopClicked() {
    Close();
    DialogManager::ShowDialog(DialogType::ShopDialog, dialogContext);
    FirebaseAnalyticsUtil::recordUserBehavior("Exit_no");
  }

  void OnCloseClicked() {
    Close();
    UserBehaviorUtil::TrackUserBehavior(PageName::PAGE_QUIT_DIALOG, "close", true);
    FirebaseAnalyticsUtil::recordUserBehavior("Exit_close");
  }
};

REGISTER_COMPONENT(NoEnoughCoinDialog);

}  // namespace
}  // namespace brisvane
