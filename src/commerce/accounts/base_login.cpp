/*
 * Finds out who the player is, either as a guest or through Facebook. The Facebook path starts the
 * SDK, asks for permissions, queries the profile and fills loginUserInfo from it; a step that
 * fails ends in NotifyError. Both outcomes run their callback and then schedule the removal of the
 * node. Callbacks have to be set before Login, which can report before it returns.
 */
#include "commerce/accounts/base_login.h"

#include "commerce/rules/facebook_sdk.h"
#include "frame/reg.h"
#include "frame/time/timer.h"

namespace brisvane {
namespace {

constexpr float kLingerTime = 1;
constexpr const char* kProfileQuery = "/me?fields=id,first_name,last_name,name,email,picture";
constexpr const char* kPlaceholderMailDomain = "players.brisvane.example";

bool IsSdkReady() { return FacebookSdk::Get() && FacebookSdk::Get()->IsInitialized(); }

// Starts the SDK if need be. `then` runs whether or not that worked.
void StartSdk(const Action& then) {
  FacebookSdk* sdk = FacebookSdk::Get();
  // With no SDK, or one already started, `then` runs inside this call. It learns nothing about the
  // outcome, which is why the callers test IsSdkReady again.
  if (!sdk || sdk->IsInitialized()) return then();
  // Game time stands still while the SDK covers the game with its own screen.
  sdk->Init(then, [](bool isGameShown) { Clock::SetTimeScale(isGameShown ? 1 : 0); });
}

}  // namespace

void BaseLogin::NotifySuccess() {
  if (OnLoginSuccess) OnLoginSuccess(loginUserInfo);
  OnLoginComplete();
}

void BaseLogin::NotifyError(const std::string& error) {
  if (OnLoginFail) OnLoginFail(error);
  OnLoginComplete();
}

// The node is removed a second later rather than at once, as the report may come from deep inside
// this component's own calls.
void BaseLogin::OnLoginComplete() {
  const auto leave = [this] { GetNode().Destroy(); };
  Timer::Schedule(kLingerTime, leave, this);
}

void GuestLogin::Login() {
  loginUserInfo = {};
  loginUserInfo.authType = AuthType::Guest;
  NotifySuccess();
}

void FacebookLogin::Login() {
  StartSdk(Guard([this] { OnSdkStarted(); }));
}

void FacebookLogin::Logout() {
  // The lambda captures nothing, because the node is destroyed just below and the SDK may finish
  // starting after that.
  StartSdk([] {
    if (!IsSdkReady()) return;
    FacebookSdk::Get()->ActivateApp();
    FacebookSdk::Get()->LogOut();
  });
  GetNode().Destroy();
}

void FacebookLogin::OnSdkStarted() {
  if (!IsSdkReady()) return NotifyError("Failed to Initialize the Facebook SDK");
  FacebookSdk::Get()->ActivateApp();
  if (OnInitialized) OnInitialized();
  AskToSignIn();
}

void FacebookLogin::AskToSignIn() {
  if (!IsSdkReady()) return NotifyError("Facebook SDK is not inited yet!");
  const auto onAnswer = [this](const FacebookSdk::LoginResult& result) {
    FacebookSdk& sdk = *FacebookSdk::Get();
    // The SDK's own state decides whether the sign-in worked. The result only feeds the log.
    if (sdk.IsLoggedIn())
      return sdk.Query(kProfileQuery, Guard([this](const auto& answer) { OnProfile(answer); }));
    Reg::PlatformAPI->PrintLog(
        fmt::format("Sign-in failed: {}, cancelled: {}", result.error, result.cancelled));
    NotifyError("User cancelled login");
  };
  FacebookSdk::Get()->LogInWithReadPermissions({"public_profile", "email", "user_friends"}, Guard(onAnswer));
}

void FacebookLogin::OnProfile(const std::string& answer) {
  // Text that does not parse becomes a default Json, so the object test below turns it away
  // together with valid JSON of another kind.
  const Json profile = Json::Parse(answer).value_or(Json());
  if (!profile.IsObject()) return NotifyError("No IResult!");
  const FacebookSdk& sdk = *FacebookSdk::Get();
  loginUserInfo.Name = profile["name"].AsString();
  loginUserInfo.FirstName = profile["first_name"].AsString();
  loginUserInfo.LastName = profile["last_name"].AsString();
  // The picture is an address built from the user's id, not the picture field of the answer.
  loginUserInfo.Picture = fmt::format("{}/{}/picture?type=large", sdk.GraphAddress(), sdk.UserId());
  loginUserInfo.ThirdPartyUserId = sdk.UserId();
  loginUserInfo.authType = AuthType::Facebook;
  // An account without an email gets a placeholder made of its id and kPlaceholderMailDomain,
  // which keeps it distinct per user.
  loginUserInfo.Email = profile["email"].AsString(profile["id"].AsString() + "@" + kPlaceholderMailDomain);
  NotifySuccess();
}

}  // namespace brisvane
