#pragma once

#include "frame/prelude.h"

namespace brisvane {

// The verdict on a gift code; GiftCodeCompleted carries it.
struct GiftCodeResponse {
  enum class Status { Ok, NoCode, Invalid, Failed, Expired, Unknown };
  static constexpr const char* kNetworkError = "Network error.";

  // From the host's answer, whatever that holds.
  static GiftCodeResponse Parse(std::string_view text);

  Status status = Status::Unknown;
  // For the player, unless the status is Ok.
  std::string message{};
  int diamond = 0;
};

}  // namespace brisvane
