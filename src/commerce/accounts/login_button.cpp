/*
 * Runs the sign-in and sign-out buttons, which swap places through events. LoginButton starts a
 * UserLogin and turns its outcome into events; the bool in the SETACTIVE events is the visibility
 * of the sign-in button. LogOutButton asks through a dialog that calls LogOutAction back, and only
 * a logout that goes through hides it and brings the sign-in button back.
 */
#include "commerce/accounts/login_button.h"

#include "commerce/accounts/base_login.h"
#include "commerce/accounts/user_login.h"
#include "commerce/rules/login_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "frame/reg.h"
#include "home/notices/tip_controller.h"

namespace brisvane {
namespace {

class LogoutConfirmDialog final : public StoryIpadAdaptedOpeDialogBaseOf<LogoutConfirmDialogContext> {
  DialogType GetDialogType() const override { return DialogType::LogoutConfirmDialog; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    OnClick("CloseButton", &LogoutConfirmDialog::Close);
    OnClick("NoButton", &LogoutConfirmDialog::Close);
    // The button is copied into the handler up front, so it does not depend on the context once
    // Close has run. It is tested because it may have gone while the dialog was open.
    OnClick("YesButton", [this, button = Context().button] {
      Close();
      if (button) button->LogOutAction();
    });
  }
};

}  // namespace

REGISTER_COMPONENT(LoginButton);
REGISTER_COMPONENT(LogOutButton);
REGISTER_COMPONENT(LogoutConfirmDialog);

void LoginButton::Started() {
  SetActive(!LoginHelper::IsLoggedIn(AuthType::Facebook));
  loginBtn->clicked.Add(this, &LoginButton::Login);
  Reg::EventDispatcher.AddEventListener(AppEventType::LOGIN_SUCCESS_SETACTIVE, HANDLER(OnSetActive));
  Reg::EventDispatcher.AddEventListener(AppEventType::LOGOUT_SETACTIVE, HANDLER(OnSetActive));
}

void LoginButton::Login() {
  Reg::IsLoginFromSync = false;
  // Disabled before the animation, so a second tap cannot start another sign-in. DataSyncLogin
  // reads the same state as a sign-in under way.
  loginBtn->SetInteractable(false);
  loginBtn->PlayClickAnimation([this] { SignIn(); });
}

void LoginButton::DataSyncLogin() {
  // Set before the check below, so that a sign-in already running becomes one made for a sync.
  Reg::IsLoginFromSync = true;
  // A sign-in that is already under way will do.
  if (!loginBtn->IsInteractable()) return;
  loginBtn->SetInteractable(false);
  SignIn();
}

void LoginButton::SignIn() {
  const Handle<UserLogin> login = UserLogin::Instantiate(this);
  // Both callbacks are set before Login, because a missing SDK makes it fail within that call.
  login->OnLoginSuccess = [this](const LoginUserInfo& user) { OnLoginSuccess(user); };
  login->OnLoginFail = [this](const std::string& error) { OnLoginFail(error); };
  login->Login(AuthType::Facebook, true);
  Reg::PlatformAPI->ReportEvent("rank", "login", "");
}

void LoginButton::OnLoginSuccess(const LoginUserInfo& user) {
  // Enabled again although it is about to be hidden, since a later logout shows this same button.
  loginBtn->SetInteractable(true);
  SetActive(false);
  Reg::EventDispatcher.DispatchEvent(AppEventType::LOGIN_SUCCESS, user);
  Reg::EventDispatcher.DispatchEvent(AppEventType::LOGIN_SUCCESS_SETACTIVE, false);
}

void LoginButton::OnLoginFail(const std::string& error) {
  loginBtn->SetInteractable(true);
  Reg::EventDispatcher.DispatchEvent(AppEventType::LOGIN_FAIL, error);
  // Cleared after LOGIN_FAIL has been sent, so a listener that runs during the dispatch can still
  // tell that the sign-in was for a sync.
  Reg::IsLoginFromSync = false;
  TipController::instance->ShowTip("Login failed, please try again!");
  Reg::PlatformAPI->PrintLog(error);
}

void LogOutButton::Started() {
  SetActive(LoginHelper::IsLoggedIn(AuthType::Facebook));
  Find<Button>("")->clicked.Add(this, &LogOutButton::LogOut);
  // The handler ignores the event's false, which is meant for the sign-in button, and shows this
  // one.
  Reg::EventDispatcher.AddEventListener(AppEventType::LOGIN_SUCCESS_SETACTIVE, HANDLER(OnSetActive));
}

void LogOutButton::LogOut() {
  Find<MButton>("")->PlayClickAnimation([this] {
    DialogManager::ShowDialog(DialogType::LogoutConfirmDialog, LogoutConfirmDialogContext(this));
  });
}

void LogOutButton::LogOutAction() {
  // The action given to the helper signs out through a short-lived FacebookLogin under this node,
  // which removes itself. If the helper answers false, the button stays and no event goes out.
  if (!LoginHelper::Logout([this] { FacebookLogin::Instance(GetNode()).Logout(); })) return;
  SetActive(false);
  Reg::EventDispatcher.DispatchEvent(AppEventType::LOGOUT_SETACTIVE, true);
  Reg::PlatformAPI->ReportEvent("Settings", "logout", "");
}

}  // namespace brisvane
