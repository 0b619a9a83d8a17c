#pragma once

#include "frame/base/singleton.h"
#include "frame/lifecycle/application_start.h"
#include "frame/prelude.h"

namespace brisvane {

// Has the host verify a gift code, typed or from a link, and pays it. The host remembers used codes.
class GiftCodeManager : public MonoSingleton<GiftCodeManager> {
 public:
  // When it answers true, GiftCodeCompleted follows.
  bool TryVerifyGiftCode(const std::string& code);
  void HandleOpenCommand(const std::string& command, const ApplicationStart::Parameters& parameters);
  void StartMonitoring();
  void StopMonitoring();

 private:
  void Created() override;
  void Destroyed() override;
  void OnGiftCodeVerificationCallback(const std::string& text);
  void OnGiftCodeVerificationError();
  void StopWaiting();

  bool isMonitoring = false;
  RoutineHandle timeOut;
};

}  // namespace brisvane
