/*
 * Logs the player in as a guest under a random name and stores the user that comes back. When a
 * user is already logged in, Login runs the success action at once; otherwise it locks the button
 * and sends the request. Both handlers end in Finish, which unlocks the button and runs one of the
 * two actions.
 */
#include "liveops/toolkit/auto_guest_login.h"

#include "commerce/rules/login_helper.h"
#include "frame/net/api_calls.h"

namespace brisvane {
namespace {

constexpr int kRandomNameLetters = 5;

LoginUserInfo NewGuest() {
  constexpr std::string_view letters = AutoGuestLogin::Alphabet;
  LoginUserInfo guest;
  guest.authType = AuthType::Guest;
  guest.Name = "Player_";
  for (int i = 0; i < kRandomNameLetters; ++i)
    guest.Name += letters[Random::Shared().Range(0, int{letters.size()})];
  return guest;
}

// An answer without a readable user makes the login fail, though the request itself succeeded.
bool StoreUser(const std::string& answer) {
  const auto user = LoginHelper::ReadGuestAnswer(answer);
  if (user) LoginHelper::SaveUserInfo(*user);
  return user.has_value();
}

}  // namespace

void AutoGuestLogin::Login() const {
  if (LoginHelper::IsLoggedIn()) {
    if (loginAction) loginAction();
    return;
  }
  if (eventButton) eventButton->SetInteractable(false);
  ApiUserLogin api(httpObj);
  // Each handler keeps its own copy, because the object may be gone before the answer comes.
  api.OnSuccess = [attempt = *this](const std::string& answer) { attempt.Finish(StoreUser(answer)); };
  api.OnError = [attempt = *this](const std::string&, int) { attempt.Finish(false); };
  api.Request(NewGuest());
}

void AutoGuestLogin::Finish(bool succeeded) const {
  if (eventButton) eventButton->SetInteractable(true);
  if (const Action& action = succeeded ? loginAction : errorAction) action();
}

}  // namespace brisvane
