#pragma once

#include "frame/host/host.h"

namespace brisvane {

// A host that answers what a test tells it to, and otherwise nothing.
class FakeHost : public HostConnection {
 public:
  // Connects a new one, puts an AndroidAPI on it in Reg, and records the calls.
  static FakeHost& Connect(std::set<std::string> missingClasses = {});

  // By method name: answers["getConfigString"] = R"({"bank": 1})".
  std::map<std::string, Json> answers;
  // These go before `answers`, and may throw HostError.
  std::map<std::string, std::function<Json(const HostArguments&)>> handlers;

  // The calls since the last time, as `sendEvents("feedback","3","like")`; all, or those of one method.
  static std::vector<std::string> TakeCalls(std::string_view method = {});

 private:
  bool HasClass(const std::string& className) override { return !missingClasses.contains(className); }
  Json Call(const std::string& className, const std::string& method, const HostArguments& arguments,
            HostResult result) override;

  std::set<std::string> missingClasses;
};

}  // namespace brisvane
