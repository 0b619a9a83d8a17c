/*
 * Names the offer's events as fixed pairs of category and action, which all pass through Report,
 * the one place that calls the platform, so that a change to GetLabel reaches each of them.
 */
#pragma once

#include "frame/prelude.h"
#include "frame/reg.h"

namespace brisvane {

// The limited-time offer's real-time events.
class IapEvent {
 public:
  static void LogFloatShow() { Report("iap_float", "show"); }
  static void LogFloatClick() { Report("iap_float", "click"); }
  static void LogGuideDialogShow() { Report("iap_guide", "show"); }
  static void LogGuideDialogClose() { Report("iap_guide", "close"); }
  static void LogGuidePurchase() { Report("iap_guide", "purchase"); }
  static void LogGuidePurchaseSuccesss() { Report("iap_guide", "purchase_success"); }
  static std::string GetLabel() { return {}; }

 private:
  static void Report(const char* category, const char* action) {
    Reg::PlatformAPI->ReportRealTimeEvent(category, action, GetLabel());
  }
};

}  // namespace brisvane
