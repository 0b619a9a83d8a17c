/*
 * Handles the link that launched the app and two kinds of host message. TryCheck fetches the link
 * once, HandleOpenURL has it parsed into the stored command and parameters, and the signal then
 * announces both. Because they are stored before the signal goes out, later listeners can read
 * them from the members. Synced timestamps go straight to SyncData.
 */
#include "frame/lifecycle/application_start.h"

#include <fmt/format.h>

#include <unordered_map>

#include "frame/game_hooks.h"
#include "frame/helpers/string_util.h"
#include "frame/host/host.h"
#include "frame/reg.h"
#include "frame/time/sync_data.h"

namespace brisvane {
namespace {

// The host addresses its messages by this name, so it has to stay the same on both sides.
constexpr const char* kReceiverName = "ApplicationStart";

}  // namespace

REGISTER_COMPONENT(ApplicationStart);

void ApplicationStart::Created() {
  MonoSingleton::Created();
  Host::Listen(this, kReceiverName, "OnTimestampSynced", SyncData::OnTimestampSynced);
  // Ignores the message on purpose: with no listener, each one would log a warning.
  Host::Listen(this, kReceiverName, "OnUserGroupUpdate", [](const std::string&) {});
}

void ApplicationStart::AppPaused(bool paused) {
  // Only players signed in through Facebook have their progress uploaded, and only on pausing, not
  // on resuming.
  if (paused && GameHooks::Get().isFacebookUser()) GameHooks::Get().uploadProgress();
}

void ApplicationStart::TryCheck() {
  // The flag is set before the link is read, so an empty or rejected link uses up the single check
  // too.
  if (std::exchange(hasChecked, true)) return;
  if (const std::string url = GetLaunchUrl(); !url.empty()) HandleOpenURL(url);
}

std::string ApplicationStart::GetLaunchUrl() { return Reg::PlatformAPI->GetLaunchURLString(); }

void ApplicationStart::HandleOpenURL(const std::string& url) {
  if (ParseOpenUrl(url)) InterAppAction.Emit(OpenCommand, OpenParameters);
}

bool ApplicationStart::ParseOpenUrl(const std::string& url) {
  // Cleared first, so that a rejected link does not leave the previous command or parameters
  // behind.
  OpenCommand.clear();
  OpenParameters.reset();
  if (url.empty()) return false;
  const auto address = Url::Parse(url);
  if (!address) Log::Error("The launch link is not an absolute address");
  // A link that parses but has no host part is refused without a log line, since it holds no
  // command.
  if (!address || address->host.empty()) return false;
  OpenCommand = address->host;
  OpenParameters = ParseQueryParameters(*address);
  return true;
}

ApplicationStart::Parameters ApplicationStart::ParseQueryParameters(const Url& address) {
  if (address.query.empty()) return std::nullopt;
  std::string query = StringUtil::ReplaceAll(address.query, ";", "&");
  // Removes leading question marks. If nothing else is left, the whole text goes and the result is
  // an empty list, not nothing.
  query.erase(0, query.find_first_not_of('?'));

  Pairs parameters;
  // Where each key stands, so that a link of many keys is read in one pass.
  std::unordered_map<std::string, size_t> places;
  // For example, "a=1;b=2&a=3" gives a with "1,3", then b with "2".
  for (const std::string& piece : StringUtil::Split(query, '&')) {
    std::vector<std::string> parts = StringUtil::Split(piece, '=');
    std::erase(parts, "");
    if (parts.empty()) continue;
    // Joining with "=" restores the signs inside a value: "k=a=b" gives k the value "a=b". A key
    // alone gets an empty value.
    const std::string value = fmt::format("{}", fmt::join(parts.begin() + 1, parts.end(), "="));
    // The size before the append is the index of the new entry. For a known key try_emplace
    // changes nothing and returns the stored place.
    if (const auto [place, isNew] = places.try_emplace(parts.front(), parameters.size()); isNew) {
      parameters.emplace_back(parts.front(), value);
    } else {
      parameters[place->second].second += "," + value;
    }
  }
  return parameters;
}

const std::string* ApplicationStart::FindParameter(const Parameters& parameters, std::string_view key) {
  // Null covers both a link without a query and a missing key. Otherwise the pointer leads into
  // the given parameters and lasts only as long as they stay unchanged.
  if (!parameters) return nullptr;
  const auto entry = std::ranges::find(*parameters, key, &Pairs::value_type::first);
  return entry == parameters->end() ? nullptr : &entry->second;
}

}  // namespace brisvane
