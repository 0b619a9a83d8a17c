/*
 * Fetches and parses the host's configuration text anew on each query, then reads one key from it.
 */
#include "frame/config/config_controller.h"

#include "frame/reg.h"

namespace brisvane {

Json ConfigController::GetTrigger(std::string_view key) {
  return Json::Parse(Reg::PlatformAPI->GetConfigString(false)).value_or(Json())[key];
}

int ConfigController::Number(std::string_view key, int whenMissing) {
  const Json value = GetTrigger(key);
  return value.IsNull() ? whenMissing : value.AsInt();
}

int ConfigController::Number(std::string_view key, std::string_view innerKey, int whenMissing) {
  const Json group = GetTrigger(key);
  // A group without the inner key gives 0, not whenMissing: {"coin": {}} makes "init" 0.
  return group.IsNull() ? whenMissing : group[innerKey].AsInt();
}

}  // namespace brisvane
