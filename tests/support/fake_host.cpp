/*
 * Stands in for the platform's side of the host connection and turns recorded calls into text that
 * tests can compare. Calls are answered from the handlers first, then from the fixed answers, and
 * otherwise with an empty Json.
 */
#include "support/fake_host.h"

#include "frame/host/android_api.h"
#include "frame/reg.h"

namespace brisvane {

FakeHost& FakeHost::Connect(std::set<std::string> missingClasses) {
  const auto host = std::make_shared<FakeHost>();
  host->missingClasses = std::move(missingClasses);
  Host::Connect(host);
  // Recording begins before Initialize, so the calls made there are recorded too.
  Host::RecordCalls();
  Reg::PlatformAPI = std::make_shared<AndroidAPI>();
  Reg::PlatformAPI->Initialize();
  return *host;
}

std::vector<std::string> FakeHost::TakeCalls(std::string_view method) {
  std::vector<std::string> calls;
  // Takes the whole record: calls to other methods are left out of the result and are gone for the
  // next TakeCalls.
  for (const Json& call : Host::TakeCalls()) {
    const std::string name = call.At(0).AsString();
    if (!method.empty() && name != method) continue;
    std::string arguments;
    for (size_t index = 1; index < call.Size(); ++index)
      arguments += (index > 1 ? "," : "") + call.At(index).Dump();
    calls.push_back(fmt::format("{}({})", name, arguments));
  }
  return calls;
}

Json FakeHost::Call(const std::string&, const std::string& method, const HostArguments& arguments,
                    HostResult) {
  if (handlers.contains(method)) return handlers[method](arguments);
  return answers.contains(method) ? answers[method] : Json();
}

}  // namespace brisvane
