#pragma once

#include "frame/base/singleton.h"
#include "frame/config/payable_unit.h"
#include "frame/events/app_event.h"
#include "frame/prelude.h"

namespace brisvane {

// PaymentSucceed and PaymentFailed: the unit, and the product id as the host wrote it.
using PurchaseEvent = AppEventOf<PayableUnit, std::string>;

// Runs one store purchase at a time, pays it out, and announces the outcome on both buses.
class PaymentController : public MonoSingleton<PaymentController> {
 public:
  // Replaces any purchase that is still pending.
  void GotoPayment(PayableUnit unit);

 private:
  void Created() override;
  void DoPaymentAction();
  void OnPaymentRetry();

  // The host's answers. One that does not name the pending product only removes the spinner.
  void PaymentSuccess(const std::string& msg);
  void PaymentFailure(const std::string& msg);
  std::optional<PayableUnit> TakePending(const std::string& sku);
  void LogAnswer(std::string_view answer, const std::string& msg,
                 const std::optional<PayableUnit>& unit) const;

  std::optional<PayableUnit> currentPayableUnit;
};

}  // namespace brisvane
