/*
 * Keeps one server timestamp together with the monotonic reading taken when it arrived, and
 * answers queries by adding the time that has passed since. OnTimestampSynced is the single writer
 * of that pair, whichever way the time comes in. A failed request, or an answer that is not JSON,
 * feeds it the device's time instead.
 */
#include "frame/time/sync_data.h"

#include <charconv>

#include "frame/helpers/string_util.h"
#include "frame/net/api_calls.h"
#include "frame/reg.h"
#include "frame/time/time_util.h"

namespace brisvane {
namespace {

struct Sync {
  int64_t syncedTimestamp = 0;
  double stopwatchStart = 0;
};
RunState<Sync> lastSync;

void SyncToDevice() { SyncData::OnTimestampSynced(std::to_string(TimeUtil::GetCurrentUnixTimeStamp())); }

}  // namespace

REGISTER_COMPONENT(SyncData);

int SyncData::GetServerTimestamp() {
  if (lastSync->syncedTimestamp <= 0) return TimeUtil::GetCurrentUnixTimeStamp();
  // A timestamp of 1000 stored at stopwatch 50 and read at 62.4 gives 1012.4, returned as 1012.
  // The cap comes before the cast, because converting a double beyond int's range is undefined.
  const double now =
      static_cast<double>(lastSync->syncedTimestamp) + (Clock::Monotonic() - lastSync->stopwatchStart);
  return static_cast<int>(std::min<double>(std::nearbyint(now), INT32_MAX));
}

DateTime SyncData::ServerTime() {
  return lastSync->syncedTimestamp <= 0 ? DateTime::Now() : DateTime::LocalFromUnix(GetServerTimestamp());
}

void SyncData::SyncServerTime() {
  Reg::PlatformAPI->PrintLog("SyncServerTime");
  Reg::PlatformAPI->SyncTime();
}

void SyncData::OnTimestampSynced(const std::string& time) {
  const std::string digits = time.empty() ? "0" : StringUtil::Trim(time);
  const char* last = digits.data() + digits.size();
  int64_t timestamp = 0;
  const auto [end, error] = std::from_chars(digits.data(), last, timestamp);
  // from_chars stops at the first character it can't use, so the end is compared as well: "12x" is
  // refused, and the previous sync stays in force.
  if (error != std::errc() || end != last) return Log::Error("The server time \"{}\" is not a number", time);
  Log::Info("On server time synced: {},True", timestamp);
  *lastSync = {timestamp, Clock::Monotonic()};
}

void SyncData::Request() {
  ApiSynctime api(this);
  api.OnSuccess = OnSuccess;
  api.OnError = OnError;
  api.Request();
}

void SyncData::OnSuccess(const std::string& data) {
  const std::string decoded = Reg::PlatformAPI->eud(data);
  // An empty result leaves the last sync as it was.
  if (decoded.empty()) return;
  const auto answer = Json::Parse(decoded);
  if (!answer) return SyncToDevice();
  if (answer->Has("data")) OnTimestampSynced((*answer)["data"]["ts"].AsString());
}

void SyncData::OnError(const std::string&, int) { SyncToDevice(); }

}  // namespace brisvane
