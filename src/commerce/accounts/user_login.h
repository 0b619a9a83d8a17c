#pragma once

#include "frame/net/login_user_info.h"
#include "frame/prelude.h"

namespace brisvane {

// A whole sign-in: asks the provider who the player is, registers them with our server and stores the
// user. It is abandoned, silently, when its node goes.
class UserLogin : public Component {
 public:
  static Handle<UserLogin> Instantiate(NodeRef parent);

  void Login(AuthType authType, bool isShowLoading);
  // Starts a sign-in when no Facebook user is stored.
  virtual bool CheckIsLogin();

  std::function<void(const LoginUserInfo&)> OnLoginSuccess;
  std::function<void(const std::string& error)> OnLoginFail;

 private:
  void Destroyed() override { HideLoading(); }
  void LoginWithFacebook();
  void LoginInternal(const LoginUserInfo& info);
  void OnSuccess(const std::string& data);
  void OnFail(const std::string& error, int code);
  void HideLoading();

  LoginUserInfo loginUserInfo;
  // The loading overlay is up for this sign-in.
  bool isShowLoading = false;
};

}  // namespace brisvane
