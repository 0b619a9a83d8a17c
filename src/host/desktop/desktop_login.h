/*
 * Declares a login that keeps its whole state in two flags and a fixed profile, so nothing of it
 * outlasts the object.
 */
#pragma once

#include "commerce/rules/facebook_sdk.h"
#include "frame/prelude.h"

namespace brisvane {

// Stands in for the login SDK: offers one local test profile, to accept or to cancel.
class DesktopLogin final : public FacebookSdk {
 public:
  explicit DesktopLogin(Json profile) : profile(std::move(profile)) {}

  // Stays false until the task that Init posts has run, just before onInit is called.
  bool IsInitialized() const override { return initialized; }
  void Init(Action onInit, std::function<void(bool isGameShown)> onHide) override;
  void ActivateApp() override {}

  void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                std::function<void(const LoginResult&)> done) override;
  void LogOut() override { loggedIn = false; }
  bool IsLoggedIn() const override { return loggedIn; }
  // Empty while nobody is logged in.
  std::string UserId() const override { return loggedIn ? profile["id"].AsString() : ""; }

  std::string GraphAddress() const override { return "https://graph.brisvane.example"; }
  void Query(const std::string& path, std::function<void(const std::string& answer)> done) override;

 private:
  void SetGameShown(bool shown) const;

  Json profile;
  // Set by Init and called with false while the login sheet is up; empty before Init, hence the
  // check in SetGameShown.
  std::function<void(bool)> onGameShown;
  bool initialized = false;
  bool loggedIn = false;
};

}  // namespace brisvane
