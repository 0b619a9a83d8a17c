/*
 * Runs a banner that counts sign-ins towards 14, then asks for a mail address until one is stored.
 * What it shows comes from stored preferences through Refresh, which runs at the start, on each
 * progress event and after an address is saved.
 */
#include "home/rewards/sign_in_reward.h"

#include <regex>

#include "frame/reg.h"
#include "frame/storage/cplayer_prefs.h"

namespace brisvane {
namespace {

constexpr int kWeek = 7;
constexpr int kSignInsNeeded = 14;
constexpr float kDropSeconds = 0.5f;
constexpr float kDropHeight = 400;
constexpr float kFoldSeconds = 0.25f;

// Whole cycles of seven plus the day within the cycle, less the stored ALREADY_LANDING_COUNT.
// Cycle 2, day 3 with nothing to subtract gives 14 + 3 - 0 - 7 = 10. The defaults give 1, which is
// also the least.
int SignIns() {
  return std::max(1, CPlayerPrefs::GetInt(PrefKeys::LANDING_ENTITY_REWARD_COUNT, 1) * kWeek +
                         CPlayerPrefs::GetInt(PrefKeys::LANDING_REWARD_COUNT, 1) -
                         CPlayerPrefs::GetInt(PrefKeys::ALREADY_LANDING_COUNT, 0) - kWeek);
}

bool IsEmail(const std::string& text) {
  // Built once, as compiling a regex is slow. The match must cover the whole text, so a trailing
  // space fails.
  static const std::regex pattern(R"(\w+([-+.]\w+)*@\w+(-\w+)*\.\w+([-.]\w+)*)");
  return std::regex_match(text, pattern);
}

}  // namespace

void SignInReward::Init() {
  Find<Button>("DropButton")->clicked.Add(this, &SignInReward::OnDropClicked);
  Find<Button>("SendButton")->clicked.Add(this, &SignInReward::OnSendClicked);
  Reg::EventDispatcher.AddEventListener(AppEventType::ChangeSignInProgress, HANDLER(Refresh));
  Refresh();
  const auto banner = Find<Node>("Banner");
  banner->SetPosition({0, kDropHeight});
  MoveYTo(banner, 0, kDropSeconds).With(Ease::OutBack).Play(this);
}

void SignInReward::Refresh() {
  const int signIns = SignIns();
  const bool isComplete = signIns >= kSignInsNeeded;
  Find<Text>("Title")->SetText(isComplete ? "CONGRATULATION" : "MERRY\nCHRISTMAS");
  Find<Text>("Progress")->SetText(isComplete ? "COMPLETE" : fmt::format("{} / {}", signIns, kSignInsNeeded));
  // The gift takes the form's place both before completion and after the address is in.
  const bool asksForMail = isComplete && !CPlayerPrefs::GetBool(PrefKeys::IS_ENTER_MAIL);
  Find<Node>("Form")->SetActive(asksForMail);
  Find<Node>("Gift")->SetActive(!asksForMail);
}

void SignInReward::OnDropClicked() {
  isUnfolded = !isUnfolded;
  // A quick second tap turns the fold round from where it is.
  fold.Kill();
  fold = ScaleYTo(Find<Node>("Details"), isUnfolded ? 1 : 0, kFoldSeconds).Play(this);
}

void SignInReward::OnSendClicked() {
  const std::string mail = Find<TextField>("Mail")->GetText();
  if (!IsEmail(mail)) return Reg::PlatformAPI->ShowToast("Email format is incorrect。");
  CPlayerPrefs::SetString(PrefKeys::LANDING_FOURTH_MAIL, mail);
  CPlayerPrefs::SetBool(PrefKeys::IS_ENTER_MAIL, true);
  CPlayerPrefs::Save();
  Reg::PlatformAPI->ReportRealTimeEvent("phone_shell", "email", mail);
  Refresh();
}

REGISTER_COMPONENT(SignInReward);

}  // namespace brisvane
