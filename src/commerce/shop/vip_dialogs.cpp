// The membership is not on sale: no catalogue lists it, and its pay button buys nothing.
#include "commerce/shop/shop_contexts.h"
#include "commerce/shop/shop_rows.h"
#include "frame/dialogs/dialog_base.h"
#include "frame/reg.h"

namespace brisvane {
namespace {

// Passed with kVipCredits and SKU_VIP to PayableUnit::Create when the pay button is pressed. No
// text in this dialog is set from it, so a change here alters no label.
constexpr float kVipPrice = 6.99f;
constexpr int kVipCredits = 500;

class VIPDialog final : public StoryIpadAdaptedOpeDialogBaseOf<VIPDialogContext> {
  DialogType GetDialogType() const override { return DialogType::VIPDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("PayButton", [this] { payableUnit = PayableUnit::Create(SKU_VIP, kVipPrice, kVipCredits); });
    // The restore button only sounds, as every button does.
    OnClick("PrivacyButton", [] { Reg::PlatformAPI->OpenInMarket(Reg::PrivacyUrl); });
    OnClick("CloseButton", &VIPDialog::Close);
    Reg::EventDispatcher.AddEventListener(AppEventType::PaymentSucceed, HANDLER(OnPaymentSucceed));
  }

  void OnPaymentSucceed() {}

  // Default-made until the pay button is pressed, then replaced by a new unit on each press.
  PayableUnit payableUnit;
};

// Shows the coins and hints it finds in its context. Both buttons merely close it, and no balance
// changes here.
class VIPDailyRewardDialog final : public DialogBaseOf<VIPDailyRewardDialogContext> {
  DialogType GetDialogType() const override { return DialogType::VIPDailyRewardDialog; }

  void Initialize(const DialogContextRef& context) override {
    // Comes before the lines that read Context(), as in the other dialogs that have one.
    DialogBaseOf::Initialize(context);
    Find<Text>("Coins/Amount")->SetNumber(Context().Coins);
    Find<Text>("Hints/Amount")->SetNumber(Context().Hints);
    OnClick("CollectButton", &VIPDailyRewardDialog::Close);
    OnClick("CloseButton", &VIPDailyRewardDialog::Close);
  }
};

REGISTER_COMPONENT(VIPDialog);
REGISTER_COMPONENT(VIPDailyRewardDialog);

}  // namespace
}  // namespace brisvane
