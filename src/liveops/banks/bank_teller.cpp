#include "liveops/banks/bank_ope_dialog.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {
namespace {

// Sees to it that a bought bank is paid out, even when its dialog was closed before the store
// answered, or the game was killed before the claim.
class BankTeller : public Component {
  void Created() override {
    OpeReg::EventDispatcher.AddEventListener(OpeEventName::PAYMENT_SUCCEED, this,
                                             &BankTeller::OnPaymentSucceed);
  }

  void Started() override {
    for (const Bank bank : {Bank::Piggy, Bank::Elephant}) OperationEventManager::PayOut(bank, false);
  }

  void OnPaymentSucceed(const OpePaymentEvent& event) {
    const std::optional<Bank> bank = OperationEventManager::BankOfSku(event.Value.Item1().Sku);
    if (!bank) return;
    OperationEventManager::MarkBought(*bank);
    if (!OpeDialogController::IsDialogShowing(BankDialogName(*bank)))
      OperationEventManager::PayOut(*bank, true);
  }
};

REGISTER_COMPONENT(BankTeller);

}  // namespace
}  // namespace brisvane
