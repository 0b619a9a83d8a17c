/*
 * Supplies the longer answers for runs without a host: a fixed request header, and analytics
 * events written to the log instead of being sent.
 */
#include "frame/host/default_api.h"

#include "engine/core/digest.h"

namespace brisvane {

// The header is JSON wrapped in Base64, so whoever reads it has to decode it first.
std::string DefaultAPI::GetHttpHeader() {
  return EncodeBase64(R"({"svc":1,"cvc":1,"device":"Desktop","uid":"sample","chan":"desktop",)"
                      R"("adid":"","gaid":"","network":"wifi","lang":"en_US"})");
}

void DefaultAPI::ReportEvent(const std::string& category, const std::string& action,
                             const std::string& label) {
  Log::Info("ReportEvent:{}, {}, {}", category, action, label);
}

void DefaultAPI::ReportRealTimeEvent(const std::string& category, const std::string& action,
                                     const std::string& label) {
  Log::Info("ReportRealTimeEvent:{}, {}, {}", category, action, label);
}

}  // namespace brisvane
