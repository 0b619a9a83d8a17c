/*
 * Builds the requests that fetch the next bottle and send the player's own. A fetch continues from
 * the id that DriftBottleManager last recorded.
 */
#include "liveops/rules/drift_bottle_api.h"

#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/rules/ope_reg.h"

namespace brisvane {

void ApiReceiveDriftBottle::Request(const std::optional<LoginUserInfo>& user) const {
  if (!user) {
    if (OnError) OnError("Not logged in", 0);
    return;
  }
  HttpClientBuilder request;
  request.Path("level/getMessage").Param("userId", user->Id);
  const int lastId = DriftBottleManager::LoadLastMessageId();
  // Until a message has been recorded, the parameter is left out instead of being sent as -1.
  if (lastId != DriftBottleManager::kNoMessageId) request.Param("id", lastId);
  SendRequest(request);
}

void ApiSendDriftBottle::Request(const std::optional<LoginUserInfo>& user, const std::string& text) const {
  // Without a user the id is a JSON null and the text is still sent.
  const std::string body =
      Json::Object({{"userId", user ? Json(user->Id) : Json()}, {"message", text}}).Dump();
  // Not the body itself: the user's id is the key to their cloud save.
  Log::Info("Upload body:{} bytes", body.size());
  SendRequest(HttpClientBuilder()
                  .Path("level/sendMessage")
                  .Method(HttpMethod::Post)
                  .ContentType("application/json")
                  .Body(OpeReg::PlatformAPI->eudd(body)));
}

}  // namespace brisvane
