/*
 * Fills a table from method names to handlers and answers the game's calls from it. The
 * constructor enters one area after another, and Call then looks a name up and hands the arguments
 * over as one array. A handler gives a fixed value, works its answer out on each call, or carries
 * out a command and returns null. Handlers share the read-only settings and the saved state, and
 * some reply later through Host::Send. A name entered twice would keep its first handler.
 */
#include "host/desktop/desktop_host.h"

#include "engine/app/version.h"
#include "engine/core/digest.h"
#include "engine/net/network.h"
#include "host/desktop/host_sheet.h"

namespace brisvane {
namespace {

// A text goes out as it is, so that a broken configuration can be tried too.
std::string ConfigurationText(const Json& configuration) {
  return configuration.IsObject() ? configuration.Dump() : configuration.AsString();
}

std::string HttpHeader() {
  return EncodeBase64(Json::Object({{"svc", 1},
                                    {"cvc", 1},
                                    {"device", "desktop"},
                                    {"uid", ""},
                                    {"chan", "desktop"},
                                    {"adid", ""},
                                    {"gaid", ""},
                                    {"network", "loopback"},
                                    {"lang", "en_US"}})
                          .Dump());
}

// The label of these is the player's letter to us, signed with their e-mail address, or the address they
// left for a prize.
bool IsPersonal(const std::string& category) {
  return category == "edit" || category == "idea_edit" || category == "phone_shell";
}

}  // namespace

DesktopHost::DesktopHost(Json hostSettings, const std::string& folder)
    : settings(std::move(hostSettings)), state(folder + "/host.json"), analytics(folder + "/analytics.log") {
  ServeConfiguration();
  ServeApi();
  ServeAnalytics();
  ServePhone();
  ServeStore();
  ServeAds();
}

// The class name and the result callback are ignored, so an answer goes back only as the return
// value.
Json DesktopHost::Call(const std::string&, const std::string& method, const HostArguments& arguments,
                       HostResult) {
  const auto found = methods.find(method);
  return found == methods.end() ? Json() : found->second(Json::Array(arguments));
}

// The value is worked out once, while the host is constructed. Use Answer for whatever can change
// during the run, such as anything read from the state.
void DesktopHost::Always(const char* method, Json value) {
  Answer(method, [value = std::move(value)](const Json&) { return value; });
}

void DesktopHost::Perform(const char* method, std::function<void(const Json&)> command) {
  Answer(method, [command = std::move(command)](const Json& arguments) {
    command(arguments);
    return Json();
  });
}

void DesktopHost::ServeConfiguration() {
  Always("getAppName", "Brisvane");
  Always("getVersionName", ApplicationVersion());
  Always("getConfigString", ConfigurationText(settings["remoteConfig"]));
  Always("getConfig", ConfigurationText(settings["testConfig"]));
  Always("getActCfg", ConfigurationText(settings["activityConfig"]));
  Always("getTestGroup", settings["testGroup"]);
  Always("getColorHintMarkTestGroup", settings["gamePlayTestGroup"]);
  Always("getUserKeyword", settings["keyword"]);
  Always("getLaunchURLString", settings["launchLink"]);
  Always("isHill", settings["isHill"]);
  Always("isShowWelcomReward", settings["welcomeReward"]);
  // One handler serves both names: it returns the setting as it stands, whether text or a flag was
  // asked for.
  const Query remoteValue = [this](const Json& key) {
    return settings["remoteValues"][key.At(0).AsString()];
  };
  Answer("getValueByKey", remoteValue);
  Answer("isKeyEnable", remoteValue);
}

void DesktopHost::ServeApi() {
  Always("getHttpHeader", HttpHeader());
  // Text that is not valid Base64 comes back empty.
  Answer("EUD", [](const Json& text) { return DecodeBase64(text.At(0).AsString()).value_or(""); });
  Answer("EUDD", [](const Json& text) { return text.At(0); });
  Perform("syncTimestamp", [this](const Json&) {
    // Without a connection nothing is sent, not even a failure.
    if (!Network::IsReachable()) return;
    // The offset, in seconds, lets a test shift the server's clock: 1000.6 with an offset of 3600
    // becomes 1001 + 3600 = 4601.
    const int64_t time = std::llround(Clock::UnixNow()) + settings["serverTimeOffset"].AsInt();
    Host::Send("ApplicationStart", "OnTimestampSynced", std::to_string(time));
  });
}

void DesktopHost::ServeAnalytics() {
  Always("isUserBehaviorLogEnable", settings["userBehaviorLog"]);
  Perform("logMsg", [](const Json& line) { Log::Info("Host: {}", line.At(0).AsString()); });
  for (const char* sink : {"sendEvents", "sendRealTimeEvents", "sendEvent", "logEvent", "sendTrfMtLog"}) {
    // The event is taken by value, so that blanking the label below changes a copy and not the
    // caller's arguments.
    Perform(sink, [this, sink](Json event) {
      // The label is the third argument, hence the size check. An "edit" event keeps its first two
      // arguments and is logged with an empty third.
      if (event.Size() > 2 && IsPersonal(event.At(0).AsString())) event.EditAt(2) = "";
      analytics.Add(Json::Array({static_cast<int64_t>(Clock::UnixNow()), sink, std::move(event)}));
    });
  }
}

void DesktopHost::ServePhone() {
  const std::pair<const char*, const char*> notices[] = {
      {"rateUs", "On a phone, the store would now ask for your rating."},
      {"shareApp", "On a phone, you would now pick a friend to share Brisvane with."},
      {"showFAQ", "On a phone, the questions and answers would now open."},
      {"sendFeedback", "On a phone, your mail app would now open with a letter to us."},
  };
  // The text pointer is copied into the handler, because the array is gone when this method
  // returns while the literals last.
  for (const auto& [method, text] : notices)
    Perform(method, [text = text](const Json&) { ShowHostNotice(text); });

  // Notifications count as on until the player has made a choice.
  Answer("isNotificationOn", [this](const Json&) { return state["options"]["notifications"].AsBool(true); });
  Perform("setIsNotificationOn",
          [this](const Json& on) { state.Set("options", "notifications", on.At(0).AsInt() == 1); });
}

}  // namespace brisvane
