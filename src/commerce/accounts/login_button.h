// Pieces/LoginButton and Pieces/LogOutButton. Put both in one place: they take turns by themselves.
// LOGIN_SUCCESS carries the LoginUserInfo, and LOGIN_FAIL the error as a std::string.
#pragma once

#include "frame/dialogs/dialog_context.h"
#include "frame/events/app_event.h"
#include "frame/net/login_user_info.h"
#include "frame/prelude.h"
#include "frame/widgets/m_button.h"

namespace brisvane {

class LoginButton : public Component {
 public:
  void Login();
  // The same, for a player who asked to sync.
  void DataSyncLogin();

 private:
  void Created() override { loginBtn = Find<MButton>(""); }
  void Started() override;
  void SignIn();
  void OnLoginSuccess(const LoginUserInfo& user);
  void OnLoginFail(const std::string& error);
  void OnSetActive(const AppEventOf<bool>& event) { SetActive(event.Data); }

  Handle<MButton> loginBtn;
};

class LogOutButton : public Component {
 public:
  // Asks first.
  void LogOut();
  void LogOutAction();

 private:
  void Started() override;
  void OnSetActive() { SetActive(true); }
};

struct LogoutConfirmDialogContext : DialogContext {
  explicit LogoutConfirmDialogContext(Handle<LogOutButton> asker) : button(asker) {}
  Handle<LogOutButton> button;
};

}  // namespace brisvane
