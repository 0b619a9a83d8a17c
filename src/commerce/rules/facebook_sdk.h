#pragma once

#include "frame/prelude.h"

namespace brisvane {

// What the game needs of the login SDK. Callbacks come on the main thread, in a later frame.
class FacebookSdk {
 public:
  struct LoginResult {
    std::string error;
    bool cancelled = false;
  };

  // Before the splash screen; it lasts until the run ends.
  static void Connect(std::unique_ptr<FacebookSdk> sdk);
  // Null where there is none.
  static FacebookSdk* Get();

  virtual ~FacebookSdk() = default;

  virtual bool IsInitialized() const = 0;
  // `onInit` runs whether or not it worked; `onHide` whenever the SDK's screens cover or leave the game.
  virtual void Init(Action onInit, std::function<void(bool isGameShown)> onHide) = 0;
  virtual void ActivateApp() = 0;

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                        std::function<void(const LoginResult&)> done) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;

  // Without a "/" at its end.
  virtual std::string GraphAddress() const = 0;
  // A GET of the Graph API. The answer is empty when there was none.
  virtual void Query(const std::string& path, std::function<void(const std::string& answer)> done) = 0;
};

}  // namespace brisvane
