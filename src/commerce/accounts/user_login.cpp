/*
 * Carries a sign-in from the provider to the stored user. The guest and Facebook paths meet in
 * LoginInternal, which sends the identity to the server, and OnSuccess reads the answer, saves the
 * user and reports. loginUserInfo holds the provider's data first and the user read from the
 * server's answer afterwards. Failures of both stages meet in OnFail, and either ending takes down
 * the loading overlay.
 */
#include "commerce/accounts/user_login.h"

#include "commerce/accounts/base_login.h"
#include "commerce/rules/login_helper.h"
#include "frame/net/api_calls.h"
#include "frame/scenes/scene_navigator.h"

namespace brisvane {
namespace {

void ReportFacebookStep(const std::string& step) { Reg::PlatformAPI->ReportEvent("user", "fb_login", step); }

}  // namespace

REGISTER_COMPONENT(UserLogin);

Handle<UserLogin> UserLogin::Instantiate(NodeRef parent) {
  // The namespace is needed because the member of the same name would otherwise be found first.
  return engine::Instantiate<UserLogin>("Prefabs/UserLogin", parent);
}

void UserLogin::Login(AuthType authType, bool showLoading) {
  Reg::PlatformAPI->ReportEvent("user", "login", fmt::format("type_{}", static_cast<int>(authType)));
  // A type other than the two handled here gets no further than the report above, and neither
  // callback runs.
  if (authType == AuthType::Guest) {
    GuestLogin& login = GuestLogin::Instance(GetNode());
    // No failure callback is set, since GuestLogin::Login can only succeed.
    login.OnLoginSuccess = [this](const LoginUserInfo& info) { LoginInternal(info); };
    login.Login();
  } else if (authType == AuthType::Facebook) {
    ReportFacebookStep("start");
    // The exchange shows the panel once however often Login is called, and leaves the mark that
    // HideLoading needs.
    if (showLoading && !std::exchange(isShowLoading, true)) SceneNavigator::Instance->ShowLoadingPanel();
    LoginWithFacebook();
  }
}

bool UserLogin::CheckIsLogin() {
  if (LoginHelper::IsLoggedIn(AuthType::Facebook)) return true;
  // Started without the overlay. The false returned below means not yet; the outcome arrives
  // through the callbacks.
  Login(AuthType::Facebook, false);
  return false;
}

void UserLogin::LoginWithFacebook() {
  FacebookLogin& login = FacebookLogin::Instance(GetNode());
  login.OnLoginSuccess = [this](const LoginUserInfo& info) {
    ReportFacebookStep("success");
    LoginInternal(info);
  };
  login.OnLoginFail = [this](const std::string& message) {
    // Code 0 stands for a failure that came without a server code.
    OnFail(message, 0);
    ReportFacebookStep("fail_" + message);
  };
  login.Login();
}

void UserLogin::LoginInternal(const LoginUserInfo& info) {
  // Kept in the member because OnSuccess reads the server's answer against it.
  loginUserInfo = info;
  ApiUserLogin api(this);
  api.OnSuccess = [this](const std::string& data) { OnSuccess(data); };
  api.OnError = [this](const std::string& error, int code) { OnFail(error, code); };
  api.Request(loginUserInfo);
}

void UserLogin::OnSuccess(const std::string& data) {
  const auto user = LoginHelper::ReadLoginAnswer(data, loginUserInfo);
  // A request that went through still counts as failed when its answer yields no user.
  if (!user) return OnFail("fail", 0);
  loginUserInfo = *user;
  // Saved before the callback runs, so whoever is told of the success finds the user already
  // stored.
  LoginHelper::SaveUserInfo(loginUserInfo);
  HideLoading();
  if (OnLoginSuccess) OnLoginSuccess(loginUserInfo);
}

void UserLogin::OnFail(const std::string& error, int code) {
  HideLoading();
  if (OnLoginFail) OnLoginFail(error);
  Reg::PlatformAPI->PrintLog(fmt::format("Login failed: {}, code {}", error, code));
  Reg::IsLoginFromSync = false;
}

void UserLogin::HideLoading() {
  // The exchange clears the mark, so the call from Destroyed does nothing after a normal ending.
  // The navigator may already be gone by then.
  if (std::exchange(isShowLoading, false) && SceneNavigator::Instance)
    SceneNavigator::Instance->HideLoadingPanel();
}

}  // namespace brisvane
