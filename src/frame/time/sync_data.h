#pragma once

#include "engine/core/date_time.h"
#include "frame/base/singleton.h"
#include "frame/prelude.h"

namespace brisvane {

// The server's clock: the host gives its time once, and a stopwatch carries it on, so that setting the
// device's clock opens no gate. Until then it follows the device.
class SyncData : public MonoSingleton<SyncData> {
 public:
  static int GetServerTimestamp();
  // In the device's zone.
  static DateTime ServerTime();

  static void SyncServerTime();
  // Decimal Unix seconds; 0 goes back to the device's clock.
  static void OnTimestampSynced(const std::string& time);

  // Asks the API for the time instead of the host.
  void Request();
  static void OnSuccess(const std::string& data);
  static void OnError(const std::string& msg, int code);

  static void AutoLoginIfNeeded() {}
  static void OnLoginFail(const std::string& msg) { Log::Info("Login fail:{}", msg); }
  static void OnLoginSuccess(const std::string& userName) { Log::Info("Login success:{}", userName); }

 protected:
  void Started() override { SyncServerTime(); }
};

}  // namespace brisvane
