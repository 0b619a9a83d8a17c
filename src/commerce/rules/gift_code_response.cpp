/*
 * Turns the host's JSON answer to a gift code into a status, a message and a diamond count.
 */
#include "commerce/rules/gift_code_response.h"

namespace brisvane {
namespace {

using Status = GiftCodeResponse::Status;

constexpr std::pair<int, Status> kRefusals[] = {
    {101, Status::NoCode},  {201, Status::Invalid}, {301, Status::Failed},
    {302, Status::Expired}, {303, Status::Invalid},
};

}  // namespace

GiftCodeResponse GiftCodeResponse::Parse(std::string_view text) {
  const Json answer = Json::Parse(text).value_or(Json());
  // Text that does not parse, or has no code, reads as NaN here and so keeps the status Unknown.
  const double code = answer["code"].AsDouble(NAN);
  if (std::isnan(code)) return {.message = "Unknown error."};
  if (code == 0) return {.status = Status::Ok, .diamond = answer["data"]["params"]["diamond"].AsInt()};
  GiftCodeResponse response{.message = answer["msg"].AsString()};
  // Code 302 gives Expired; one that is not in the table, such as 999, stays Unknown but still
  // carries the host's message.
  for (const auto& [number, status] : kRefusals) {
    if (number == code) response.status = status;
  }
  return response;
}

}  // namespace brisvane
