#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Signs the player up as a guest, unseen, when an online event needs a user and none is stored.
// It may be a temporary: the request lives as long as `httpObj`.
//
//   AutoGuestLogin(playButton, this, [this] { Enter(); }).Login();
class AutoGuestLogin {
 public:
  static constexpr std::string_view Alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

  // The button, if any, is locked while the request runs.
  AutoGuestLogin(Handle<Button> eventButton, Handle<const Mortal> httpObj, Action loginAction = nullptr,
                 Action errorAction = nullptr)
      : eventButton(eventButton),
        httpObj(httpObj),
        loginAction(std::move(loginAction)),
        errorAction(std::move(errorAction)) {}

  void Login() const;

 private:
  void Finish(bool succeeded) const;

  Handle<Button> eventButton;
  Handle<const Mortal> httpObj;
  Action loginAction;
  Action errorAction;
};

}  // namespace brisvane
