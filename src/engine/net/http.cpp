/*
 * Keeps requests in one pending list from Send until their callback, and moves them all over one
 * shared multi handle. Send only queues; Poll starts the transfers, advances them, fails those
 * past their deadline, then takes the ended ones out of the list and runs their callbacks.
 * GetPicture and Download are Send with a callback that first decodes or saves the body. Settle
 * and SettleUploads block on transfers but leave the callbacks to the next Poll.
 */
#include "engine/net/http.h"

#include <chrono>

#include "engine/core/callback.h"
#include "engine/core/clock.h"
#include "engine/core/run_state.h"
#include "engine/net/curl_transfer.h"
#include "engine/net/network.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr double kDownloadTimeout = 600;
// 67,108,864 bytes, four times a request's default limit.
constexpr size_t kMaxDownloadBytes = 64 << 20;
constexpr int kWaitSliceMilliseconds = 10;
constexpr const char* kOffline = "No network connection";

struct Pending {
  Handle<const Mortal> owner;
  Http::Callback done;
  // On Clock::Monotonic and counted from Send, not from the transfer's start: sent at 100 with the
  // default 15 seconds, a request fails from 115 on.
  double deadline;
  std::unique_ptr<CurlTransfer> transfer;
  bool wasWaitedFor = false;
};

struct State {
  // Made for the first request, which keeps libcurl out of the start-up time.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
  // Declared after the multi handle, so that a dying State destroys the transfers, which point to
  // that handle, first.
  std::vector<Pending> pending;
  std::chrono::duration<double> patience{3};
  bool reachable = true;
};
RunState<State> state;

CURLM* Multi() {
  // Static, so libcurl's global set-up happens once per process, while the multi handle lives and
  // dies with the state.
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (!state->multi) state->multi.reset(curl_multi_init());
  return state->multi.get();
}

// Takes entries out before anything of theirs runs: a callback or its destructor may send again.
std::vector<Pending> TakeIf(bool (*isTaken)(const Pending&)) {
  std::vector<Pending> taken;
  // Both lists keep the order of sending, which lets Poll run callbacks oldest first.
  for (Pending& entry : std::exchange(state->pending, {})) {
    (isTaken(entry) ? taken : state->pending).push_back(std::move(entry));
  }
  return taken;
}

void DropOrphans() {
  // The entries taken die at the end of this statement, when the pending list is whole again.
  TakeIf([](const Pending& entry) { return !entry.owner; });
}

void WaitOnceFor(Pending& entry) {
  // Marked before the wait, so an entry that outlasts its limit does not block a later call again.
  if (std::exchange(entry.wasWaitedFor, true)) return;
  CurlTransfer& transfer = *entry.transfer;
  // The machine's clock, since Clock may be virtual and cannot be relied on to move during this
  // loop.
  const auto limit = std::chrono::steady_clock::now() + state->patience;
  transfer.Start();
  CurlTransfer::Advance(Multi());
  while (!transfer.HasEnded() && std::chrono::steady_clock::now() < limit) {
    // Returns early when a socket is ready, and after 10 ms at the latest, so the limit is checked
    // in time.
    curl_multi_poll(Multi(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
    CurlTransfer::Advance(Multi());
  }
}

}  // namespace

Handle<HttpTransfer> Http::Send(const Mortal* owner, HttpRequest request, Callback done) {
  const double deadline = Clock::Monotonic() + request.timeout;
  auto transfer = std::make_unique<CurlTransfer>(Multi(), std::move(request));
  // A request refused here is still queued, so its callback comes from Poll and not from inside
  // Send.
  if (!state->reachable) transfer->Fail(kOffline);
  return state->pending.emplace_back(Pending{owner, std::move(done), deadline, std::move(transfer)})
      .transfer.get();
}

Handle<HttpTransfer> Http::GetPicture(const Mortal* owner, HttpRequest request, PictureCallback done) {
  // Copies the address, because Send is given the request itself below.
  const auto decode = [name = request.url, done = std::move(done)](const HttpResponse& response) {
    done(response, response.IsOk() ? Picture::Decode(response.body, name) : nullptr);
  };
  return Send(owner, std::move(request), decode);
}

Handle<HttpTransfer> Http::Download(const Mortal* owner, std::string url, std::string path, Callback done) {
  const auto save = [path = std::move(path), done = std::move(done)](const HttpResponse& response) {
    // Leaves out the body, which goes to the file. A failed save fills in the error, so IsOk is
    // false even with a status of 200.
    HttpResponse outcome{.status = response.status, .error = response.error};
    try {
      if (response.IsOk()) Files::Save(path, response.body);
    } catch (const std::runtime_error& error) {
      outcome.error = error.what();
    }
    if (done) done(outcome);
  };
  return Send(
      owner, {.url = std::move(url), .timeout = kDownloadTimeout, .maxAnswerBytes = kMaxDownloadBytes}, save);
}

void Http::Poll() {
  if (!IsBusy()) return;
  Clock::IsVirtual() ? Settle() : DropOrphans();
  for (const Pending& entry : state->pending) entry.transfer->Start();
  CurlTransfer::Advance(Multi());
  for (const Pending& entry : state->pending) {
    // Checked after Advance: an answer that came in this very frame has already ended its
    // transfer, and the first ending counts.
    if (Clock::Monotonic() >= entry.deadline) entry.transfer->Fail("Request timeout");
  }
  for (Pending& entry : TakeIf([](const Pending& waiting) { return waiting.transfer->HasEnded(); })) {
    // The transfer dies with this statement, so handles to it are already empty when the callback
    // runs.
    const HttpResponse response = std::exchange(entry.transfer, nullptr)->TakeResponse();
    // The owner is tested again because an earlier callback in this loop may have destroyed it.
    if (entry.owner && entry.done) RunContained([&] { entry.done(response); });
  }
}

void Http::Settle() {
  DropOrphans();
  // The patience is per entry: with the default of 3 seconds, three stuck requests block for about
  // 9.
  for (Pending& entry : state->pending) WaitOnceFor(entry);
}

void Http::SettleUploads() {
  DropOrphans();
  for (Pending& entry : state->pending) {
    if (entry.transfer->IsUpload()) WaitOnceFor(entry);
  }
}

void Http::SetPatience(double seconds) { state->patience = std::chrono::duration<double>(seconds); }
bool Http::IsBusy() { return !state->pending.empty(); }

bool Network::IsReachable() { return state->reachable; }

void Network::SetReachable(bool reachable) {
  state->reachable = reachable;
  if (reachable) return;
  // Only ends the transfers; their callbacks follow in the next Poll.
  for (const Pending& entry : state->pending) entry.transfer->Fail(kOffline);
}

}  // namespace engine
