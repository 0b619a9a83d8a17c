// The first stage of a sign-in: finding out who the player is.
#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// One attempt. It has a node to itself, which goes a second after it has reported.
class BaseLogin : public Component {
 public:
  virtual void Login() = 0;
  virtual void Logout() = 0;

  std::function<void(const LoginUserInfo&)> OnLoginSuccess;
  std::function<void(const std::string& error)> OnLoginFail;

 protected:
  void NotifySuccess();
  void NotifyError(const std::string& error);

  LoginUserInfo loginUserInfo;

 private:
  void OnLoginComplete();
};

class GuestLogin final : public BaseLogin {
 public:
  static GuestLogin& Instance(Node& parent) { return parent.AddChild("GuestLogin").Add<GuestLogin>(); }
  void Login() override;
  void Logout() override {}
};

class FacebookLogin final : public BaseLogin {
 public:
  static FacebookLogin& Instance(Node& parent) {
    return parent.AddChild("FacebookLogin").Add<FacebookLogin>();
  }
  void Login() override;
  void Logout() override;

  Action OnInitialized;

 private:
  void OnSdkStarted();
  void AskToSignIn();
  void OnProfile(const std::string& answer);
};

}  // namespace brisvane
