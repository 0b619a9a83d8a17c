/*
 * Plays a login through a sheet and answers queries from the profile. Results are posted to the
 * main queue, so a callback runs after the call that asked for it has returned.
 */
#include "host/desktop/desktop_login.h"

#include "engine/core/main_queue.h"
#include "engine/net/network.h"
#include "host/desktop/host_sheet.h"

namespace brisvane {

void DesktopLogin::Init(Action onInit, std::function<void(bool)> onHide) {
  onGameShown = std::move(onHide);
  MainQueue::Post([this, onInit] {
    initialized = true;
    onInit();
  });
}

void DesktopLogin::LogInWithReadPermissions(const std::vector<std::string>&,
                                            std::function<void(const LoginResult&)> done) {
  // A new attempt ends the old login first, so that failing or cancelling leaves nobody logged in.
  loggedIn = false;
  if (!Network::IsReachable()) return MainQueue::Post([done] { done({.error = "No connection"}); });
  SetGameShown(false);
  HostSheet::Show("LoginSheet", [this, done](bool accepted) {
    loggedIn = accepted;
    SetGameShown(true);
    MainQueue::Post([done, accepted] { done({.error = {}, .cancelled = !accepted}); });
  }).With("Name", profile["name"].AsString());
}

void DesktopLogin::Query(const std::string& path, std::function<void(const std::string&)> done) {
  // Logged out, offline or on another path, the answer is an empty string.
  const bool answers = loggedIn && Network::IsReachable() && path.starts_with("/me");
  MainQueue::Post([done, answer = answers ? profile.Dump() : ""] { done(answer); });
}

void DesktopLogin::SetGameShown(bool shown) const {
  if (onGameShown) onGameShown(shown);
}

}  // namespace brisvane
