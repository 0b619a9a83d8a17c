/*
 * Takes one purchase from request to outcome. GotoPayment stores the unit and asks the platform to
 * buy its sku; the host answers later through PaymentSuccess or PaymentFailure, and TakePending
 * matches that answer to the stored unit and clears it, so a request is settled at most once. A
 * success grants the goods first, then announces them and writes the history, while a failure only
 * reports and announces.
 */
#include "commerce/payment/payment_controller.h"

#include "commerce/rules/iap_strategy.h"
#include "frame/helpers/string_util.h"
#include "frame/host/host.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/notices/loading_dialog.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/rules/operation_event_manager.h"
#include "story/rules/currency_manager.h"

namespace brisvane {
namespace {

constexpr const char* kReceiverName = "PaymentController";

void Grant(const PayableUnit& unit) {
  // The credits of a gold sku are not added here, but its hints still are.
  if (unit.Credits > 0 && !OperationEventManager::IsGoldSku(unit.Sku))
    AddDiamondsDialog::AddDiamonds(unit.Credits);
  if (unit.Hints <= 0) return;
  CurrencyManager::AddFreeBomb(unit.Hints);
  RunContained([] { Reg::EventDispatcher.DispatchEvent(AppEventType::BombCountChange); });
}

// A listener that throws must not keep a paid purchase from the banks or the history.
void Announce(AppEventType type, const char* liveOpsName, const PayableUnit& unit, const std::string& msg) {
  // Each bus has its own RunContained, so a listener that throws on the first does not keep the
  // second from hearing the outcome.
  RunContained([&] { Reg::EventDispatcher.DispatchEvent(type, unit, msg); });
  RunContained([&] { OpeReg::EventDispatcher.DispatchEventWith(liveOpsName, unit, msg); });
}

}  // namespace

REGISTER_COMPONENT(PaymentController);

void PaymentController::Created() {
  MonoSingleton::Created();
  Reg::EventDispatcher.AddEventListener(AppEventType::PaymentRetry, HANDLER(OnPaymentRetry));
  Host::Listen(this, kReceiverName, "PaymentSuccess",
               [this](const std::string& msg) { PaymentSuccess(msg); });
  Host::Listen(this, kReceiverName, "PaymentFailure",
               [this](const std::string& msg) { PaymentFailure(msg); });
}

void PaymentController::GotoPayment(PayableUnit unit) {
  currentPayableUnit = std::move(unit);
  DoPaymentAction();
}

// Needs currentPayableUnit to be set, since it is dereferenced without a check; both callers see
// to that.
void PaymentController::DoPaymentAction() {
  // A copy, because PaymentFailure empties currentPayableUnit while it still uses this text.
  const std::string sku = currentPayableUnit->Sku;
  // Nobody would ever answer, and the spinner cannot be closed.
  if (!HostClass::Find(HostClass::kActivity)) return PaymentFailure(sku);
  Reg::PlatformAPI->BuyCoin(sku);
  LoadingDialog::StartLoading();
}

void PaymentController::OnPaymentRetry() {
  if (currentPayableUnit) DoPaymentAction();
}

void PaymentController::PaymentSuccess(const std::string& msg) {
  LoadingDialog::EndLoading();
  // A no-ads answer that does not name the pending product is logged and grants nothing; the
  // pending unit stays for its own answer.
  if (PayableUnit::Create(msg, 0).IsNoAdUnit() && (!currentPayableUnit || currentPayableUnit->Sku != msg)) {
    return LogAnswer("PaymentSuccess no_ads 111", msg, currentPayableUnit);
  }
  const auto unit = TakePending(msg);
  if (!unit) return;
  Grant(*unit);
  Announce(AppEventType::PaymentSucceed, OpeEventName::PAYMENT_SUCCEED, *unit, msg);
  IapStrategy::SetPurchased();
  if (!unit->Sku.empty()) IapStrategy::RecordPurchasedSKU(unit->Sku, unit->Price);
  Reg::PlatformAPI->ReportEvent("pay", "success", msg);
}

void PaymentController::PaymentFailure(const std::string& msg) {
  LoadingDialog::EndLoading();
  LogAnswer("PaymentFailure", msg, currentPayableUnit);
  // An empty message stands for the pending purchase: with "big_sale" pending, "" becomes
  // "big_sale" and TakePending accepts it.
  const std::string sku = msg.empty() && currentPayableUnit ? currentPayableUnit->Sku : msg;
  const auto unit = TakePending(sku);
  if (!unit) return;
  Reg::PlatformAPI->ReportEvent("pay", "fail", sku);
  Announce(AppEventType::PaymentFailed, OpeEventName::PAYMENT_FAILED, *unit, sku);
  // Logs the unit taken out above, since currentPayableUnit is empty by now.
  LogAnswer("PaymentFailure 111", msg, unit);
}

std::optional<PayableUnit> PaymentController::TakePending(const std::string& sku) {
  if (!currentPayableUnit || !StringUtil::IsEqualToIgnoreCase(sku, currentPayableUnit->Sku))
    return std::nullopt;
  // Hands out the unit and empties the field in one step, so a repeated answer finds nothing to
  // pay out. A plain move would leave the optional engaged.
  return std::exchange(currentPayableUnit, std::nullopt);
}

void PaymentController::LogAnswer(std::string_view answer, const std::string& msg,
                                  const std::optional<PayableUnit>& unit) const {
  Reg::PlatformAPI->PrintLog(
      fmt::format("{} msg:{} currentPayableUnit:{}", answer, msg, unit ? unit->Sku : "null"));
}

}  // namespace brisvane
