#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

struct DriftBottleMessage {
  // A node without "messageInfo" gives a message made on the device from the shipped texts.
  static DriftBottleMessage Parse(const Json& node);
  // The "data" of a server's answer; nothing when the answer is not JSON.
  static std::optional<DriftBottleMessage> ParseAnswer(std::string_view text);
  Json ConvertToJson() const;

  // Only the sender's id is known.
  std::optional<LoginUserInfo> loginUserInfo;
  int id = 0;
  // Unix seconds.
  int timeStamp = 0;
  std::string region;
  std::string message;
};

}  // namespace brisvane
