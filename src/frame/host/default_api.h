/*
 * Lets the game run without a host by overriding the bridge where a log line or a fixed answer is
 * more useful than silence. The inherited methods still run, but their handles are empty, so host
 * calls do nothing and queries give their fallbacks.
 */
#pragma once

#include "frame/host/android_api.h"
#include "frame/prelude.h"

namespace brisvane {

// Fixed answers and log lines for runs without a host. It never connects, so whatever is not listed
// here gives the bridge's fallback.
class DefaultAPI final : public AndroidAPI {
 public:
  // Skips the lookup of classes, which is what keeps the inherited handles empty.
  void Initialize() override {}
  void PrintLog(const std::string& msg) override { Log::Info("{}", msg); }
  void ContactUs() override { Log::Info("ContactUs"); }
  void ShareApp() override { Log::Info("ShareApp"); }

  std::string GetHttpHeader() override;
  // Both directions return the text unchanged; the inherited versions would give an empty text
  // here.
  std::string eud(const std::string& str) override { return str; }
  std::string eudd(const std::string& str) override { return str; }

  void ReportEvent(const std::string& category, const std::string& action, const std::string& label) override;
  void ReportRealTimeEvent(const std::string& category, const std::string& action,
                           const std::string& label) override;
  void RecordFbAppEvent(const std::string& name) override { Log::Info("logAppEvent,{}", name); }
  void RecordCurrentStatus(int, int, int, int, int, const std::string&, const std::string&,
                           int nextUnLockToolLevel, const std::string& nextUnLockToolName, int) override {
    Log::Info("{},{}", nextUnLockToolLevel, nextUnLockToolName);
  }

  // The answer is random, so both outcomes of sending a code can be met. No verdict follows from
  // here.
  bool TryVerifyGiftCode(const std::string&) override { return Random::Shared().Range(0, 2) == 1; }
  bool IsFucEnableByRemoteKey(const std::string&) override { return true; }
  std::string GetTestGroup() override { return "A"; }
  int GetColorHintMarkTestGroup() override { return 1; }
  // Overrides the inherited fallback, which is true.
  bool IsNotificationOn() override { return false; }
  // The inherited fallback would be 0.
  int GetRecommendLevel() override { return 1; }
};

}  // namespace brisvane
