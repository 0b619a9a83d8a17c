// The server's answer naming the wheel game's opponent, as the match shows it.
#include "frame/helpers/string_util.h"
#include "wheel/rules/wheel_api.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (const auto robot =
          brisvane::Wheel::ApiGetRobotoInfo::ReadAnswer({reinterpret_cast<const char*>(data), size}))
    brisvane::StringUtil::Trim(robot->Name);
  return 0;
}
