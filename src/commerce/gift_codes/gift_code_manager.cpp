/*
 * Has the host verify gift codes and pays what they are worth. Codes come from the dialog or from
 * the command that opened the app, and both go through TryVerifyGiftCode. The wait consists of the
 * loading overlay and a timer, which start together and end in StopWaiting. A verdict, a host
 * error and the timer running out each send GiftCodeCompleted, but only a verdict can pay.
 */
#include "commerce/gift_codes/gift_code_manager.h"

#include "commerce/rules/gift_code_response.h"
#include "frame/host/host.h"
#include "frame/reg.h"
#include "frame/time/timer.h"
#include "home/notices/add_diamonds_dialog.h"
#include "home/notices/loading_dialog.h"

namespace brisvane {
namespace {

constexpr const char* kReceiverName = "GiftCodeManager";
// A verdict that comes later still pays, since the host has used the code up.
constexpr float kPatience = 15;

}  // namespace

REGISTER_COMPONENT(GiftCodeManager);

void GiftCodeManager::Created() {
  MonoSingleton::Created();
  Host::Listen(this, kReceiverName, "OnGiftCodeVerificationCallback",
               [this](const std::string& text) { OnGiftCodeVerificationCallback(text); });
  Host::Listen(this, kReceiverName, "OnGiftCodeVerificationError",
               [this](const std::string&) { OnGiftCodeVerificationError(); });
  // Last, because it may submit a code at once, and the listeners above must be there for the
  // answer.
  StartMonitoring();
}

void GiftCodeManager::Destroyed() {
  StopMonitoring();
  MonoSingleton::Destroyed();
}

void GiftCodeManager::StartMonitoring() {
  const Handle<ApplicationStart> start = ApplicationStart::Instance;
  // Without an ApplicationStart the flag stays unset, so a later call can still succeed. Once it
  // is set, another call adds no second listener.
  if (!start || std::exchange(isMonitoring, true)) return;
  // The command that the app was opened with is handled by hand; the listener added next serves
  // those that follow.
  HandleOpenCommand(start->OpenCommand, start->OpenParameters);
  start->InterAppAction.Add(this, &GiftCodeManager::HandleOpenCommand);
}

void GiftCodeManager::StopMonitoring() {
  if (std::exchange(isMonitoring, false) && ApplicationStart::Instance) {
    ApplicationStart::Instance->InterAppAction.Remove(this);
  }
}

void GiftCodeManager::HandleOpenCommand(const std::string& command,
                                        const ApplicationStart::Parameters& parameters) {
  const std::string* code = ApplicationStart::FindParameter(parameters, "code");
  // Both the command and its parameter are required, and anything else is left to other listeners.
  if (command == "giftcode" && code) TryVerifyGiftCode(*code);
}

bool GiftCodeManager::TryVerifyGiftCode(const std::string& code) {
  // A refusal leaves no trace: no overlay, no timer and no event.
  if (!Reg::PlatformAPI->TryVerifyGiftCode(code)) return false;
  LoadingDialog::StartLoading();
  const auto giveUp = [this] { OnGiftCodeVerificationError(); };
  // A timer left from an earlier code is stopped first, or it would cut short the wait for this
  // one.
  timeOut.Stop();
  // Real time, so the 15 seconds also pass while the game's clock is stopped.
  timeOut = Timer::ScheduleRealtime(kPatience, giveUp, this);
  return true;
}

void GiftCodeManager::OnGiftCodeVerificationCallback(const std::string& text) {
  // Harmless when the timer has already given up, and so a late verdict takes the same path as one
  // in time.
  StopWaiting();
  const GiftCodeResponse response = GiftCodeResponse::Parse(text);
  const bool isOk = response.status == GiftCodeResponse::Status::Ok;
  Reg::PlatformAPI->ReportEvent("gift_code", isOk ? "success" : "fail", "");
  if (!response.message.empty()) Reg::PlatformAPI->ShowToast(response.message);
  // The amount decides the payment, not the status. With 50 diamonds, 50 are reported and added;
  // with 0, neither happens.
  if (response.diamond > 0) {
    Reg::PlatformAPI->ReportEvent("balance_change", "gift_code", std::to_string(response.diamond));
    AddDiamondsDialog::AddDiamonds(response.diamond);
  }
  // Sent last, so the payment has been started before listeners such as the dialog react.
  Reg::EventDispatcher.DispatchEvent(AppEventType::GiftCodeCompleted, response);
}

void GiftCodeManager::OnGiftCodeVerificationError() {
  StopWaiting();
  const GiftCodeResponse response{.message = GiftCodeResponse::kNetworkError};
  Reg::PlatformAPI->ShowToast(response.message);
  Reg::EventDispatcher.DispatchEvent(AppEventType::GiftCodeCompleted, response);
}

void GiftCodeManager::StopWaiting() {
  timeOut.Stop();
  LoadingDialog::EndLoading();
}

}  // namespace brisvane
