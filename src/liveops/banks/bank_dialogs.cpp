/*
 * Supplies what differs between the piggy and elephant bank dialogs. Each ShowDialog wraps its
 * context and opens the dialog by its bank's name; BankOpeDialog then asks GetOffer for amounts,
 * texts and analytics names and runs the sale itself. The elephant dialog adds a button that leads
 * to the extra words.
 */
#include "liveops/banks/bank_dialogs.h"

#include "commerce/rules/analytics.h"
#include "frame/dialogs/dialog_manager.h"
#include "home/rewards/extra_words_dialog_context.h"
#include "liveops/toolkit/ope_dialog_controller.h"

namespace brisvane {
namespace {

using Manager = OperationEventManager;

void Open(Bank bank, OpeDialogContextRef context) {
  using enum OpeDialogShowOption;
  // The option depends on whether some dialog is already showing when the call is made: kToast if
  // so, otherwise kStack.
  OpeDialogController::ShowDialog(BankDialogName(bank), std::move(context),
                                  OpeDialogController::IsHasDialogShowing() ? kToast : kStack);
}

}  // namespace

void PigBankOpeDialog::ShowDialog(PigBankOpeDialogContext context) {
  Open(Bank::Piggy, std::make_shared<PigBankOpeDialogContext>(context));
}

void PigBankOpeDialog::SetContext(const OpeDialogContextRef& context) {
  BankOpeDialog::SetContext(context);
  // The pig's picture is asked for at each opening. The elephant dialog sets none here, so its
  // picture stays as laid out until the bank breaks.
  ShowBankPicture(Manager::GetPigBankImageSprite());
}

// The base class calls this once per SetContext and keeps the result, so the amounts are those at
// opening time.
BankOffer PigBankOpeDialog::GetOffer() const {
  return {.bank = Bank::Piggy,
          .savings = Manager::GetBankCoins(),
          .canBuyFrom = Manager::BANK_CAN_BUY_COINS,
          .maximum = Manager::GetMaxBankCoins(),
          .payableUnit = Manager::GetBankSkuByBankCoins(),
          .tip = Manager::pigBankTips[0],
          .titles = Manager::pigBankTitle,
          .brokenPicture = Manager::GetPigBankSuccessImageSprite(),
          .eventPrefix = "pig",
          .purchasePrefix = "pig",
          .closeEvent = "pig_close"};
}

void ElephantBankOpeDialog::ShowDialog(ElephantBankOpeDialogContext context) {
  Open(Bank::Elephant, std::make_shared<ElephantBankOpeDialogContext>(context));
}

// The base runs first, since it wires the shared buttons and fills the view.
void ElephantBankOpeDialog::SetContext(const OpeDialogContextRef& context) {
  BankOpeDialog::SetContext(context);
  OnClick("ExtraWordsButton", &ElephantBankOpeDialog::OnExtraWordClicked);
}

BankOffer ElephantBankOpeDialog::GetOffer() const {
  return {.bank = Bank::Elephant,
          .savings = Manager::GetElephantBankCoins(),
          .canBuyFrom = Manager::ELEPHANT_BANK_CAN_BUY_COINS,
          .maximum = Manager::ELEPHANT_BANK_MAX_COINS,
          .payableUnit = Manager::GetElephantBankSkuByBankCoins(),
          .tip = Manager::elephantBankTips[0],
          .titles = Manager::elephantBankTitle,
          .brokenPicture = "Evt/Pg/elephant_broken",
          .eventPrefix = "elephant",
          .purchasePrefix = "elp",
          .closeEvent = "elephant_bank_close"};
}

void ElephantBankOpeDialog::OnExtraWordClicked() {
  const auto context = std::dynamic_pointer_cast<ElephantBankOpeDialogContext>(selfContext);
  DialogManager::ShowDialog(DialogType::ExtraWordsDialog,
                            ExtraWordialogContext(context && context->isCrossChallenge));
  FirebaseAnalyticsUtil::recordUserBehavior("elephant_bank_extra_word_click");
}

REGISTER_COMPONENT(PigBankOpeDialog);
REGISTER_COMPONENT(ElephantBankOpeDialog);

}  // namespace brisvane
