/*
 * Turns messages into JSON and back, for both the server's answers and the saved history. A node
 * that holds no message is filled with a shipped text from DriftBottleManager and a time in the
 * recent past.
 */
#include "liveops/rules/drift_bottle_message.h"

#include "frame/time/sync_data.h"
#include "liveops/rules/drift_bottle_manager.h"

namespace brisvane {
namespace {

// A made-up message has drifted for one to five days.
constexpr int kShortestDrift = 86400;
constexpr int kLongestDrift = 432000;

}  // namespace

DriftBottleMessage DriftBottleMessage::Parse(const Json& node) {
  DriftBottleMessage parsed;
  const Json& info = node["messageInfo"];
  if (!info.IsObject()) {
    parsed.timeStamp = SyncData::GetServerTimestamp() - Random::Shared().Range(kShortestDrift, kLongestDrift);
    parsed.message = DriftBottleManager::Instance().GetDriftBottleContent(parsed.id);
    return parsed;
  }
  parsed.id = info["id"].AsInt();
  parsed.timeStamp = info["time"].AsInt();
  parsed.region = info["country"].AsString();
  parsed.message = info["message"].AsString();
  // Set even for an empty "userId": a made-up message has no user at first, but one with an empty
  // id once saved and read back.
  parsed.loginUserInfo = LoginUserInfo();
  parsed.loginUserInfo->Id = info["userId"].AsString();
  return parsed;
}

std::optional<DriftBottleMessage> DriftBottleMessage::ParseAnswer(std::string_view text) {
  const std::optional<Json> answer = Json::Parse(text);
  // JSON without a message under "data" still gives a result, a made-up one.
  return answer ? std::optional(Parse((*answer)["data"])) : std::nullopt;
}

Json DriftBottleMessage::ConvertToJson() const {
  const Json info = Json::Object({{"id", id},
                                  {"time", timeStamp},
                                  {"country", region},
                                  {"message", message},
                                  {"userId", loginUserInfo ? loginUserInfo->Id : ""}});
  // Wrapped as Parse expects it; without the wrapper a reloaded message would be replaced by a
  // newly drawn text.
  return Json::Object({{"messageInfo", info}});
}

}  // namespace brisvane
