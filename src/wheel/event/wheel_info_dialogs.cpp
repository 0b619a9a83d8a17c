/*
 * Runs the event's dialogs, from the popup and its guide to the way into a match. The lobby base
 * wires the buttons and leaves the event's look to ShowEvent; Play passes through MayPlay and a
 * login before Enter opens matchmaking. The info dialog adds logo, mission and the finished state,
 * while the how-to-play dialog stands apart and needs no context.
 */
#include "wheel/event/wheel_info_dialogs.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "engine/scene/stage.h"
#include "frame/audio/sound_helper.h"
#include "frame/helpers/engine_util.h"
#include "frame/helpers/string_util.h"
#include "liveops/rules/ope_cplayer_prefs.h"
#include "liveops/toolkit/auto_guest_login.h"
#include "liveops/toolkit/ope_dialog_controller.h"
#include "liveops/toolkit/ope_toasts.h"
#include "liveops/toolkit/web_image.h"
#include "wheel/dialogs/close_sound.h"
#include "wheel/matchmaking/wheel_match_ope_dialog.h"
#include "wheel/mission/wheel_mission_progress.h"

namespace brisvane::Wheel {

void PopUpWheelEvent(ActivityRef eventDetail) {
  // Read before the flag is set below, so the guide comes up on the first popup and the info
  // dialog on later ones. Both ShowDialog functions have to keep the same signature for this
  // choice.
  const bool hasSeenGuide = OpeCPlayerPrefs::GetBool(OpePrefKeys::WHEEL_DONE_GUIDE);
  const auto show = hasSeenGuide ? WheelEventInfoOpeDialog::ShowDialog : WheelGuideOpeDialog::ShowDialog;
  show(std::move(eventDetail), WheelMissionManager::Instance().Mission, true, "game_page");
  OpeCPlayerPrefs::SetBool(OpePrefKeys::WHEEL_DONE_GUIDE, true);
}

void WheelLobbyDialog::Open(const std::string& name, ActivityRef eventDetail, WheelMissionRef mission,
                            bool isGuide, std::string page) {
  WheelEventInfoOpeDialogContext context;
  context.EventDetail = std::move(eventDetail);
  context.Mission = std::move(mission);
  context.IsGuide = isGuide;
  context.Page = std::move(page);
  OpeDialogController::ShowDialog(name, std::move(context));
}

void WheelLobbyDialog::SetContext(const OpeDialogContextRef& context) {
  SlotEventDialogOf::SetContext(context);
  ShowEvent();
  OnClick("CloseButton", [this] {
    SoundHelper::Button();
    CloseWithSound(*this);
  });
  OnClick("PlayButton", &WheelLobbyDialog::OnPlayClick);
  OnClick("HelpButton", &WheelLobbyDialog::OnHelpClick);
  ShowRemainTime();
  // IsGuide marks a dialog that popped up by itself; one opened from the entry is not recorded
  // here.
  if (selfContext->IsGuide)
    FirebaseAnalyticsUtil::recordUserBehavior("wheel_auto_popup_show", selfContext->Page);
}

void WheelLobbyDialog::OnHelpClick() { WheelHowToPlayOpeDialog::ShowDialog(); }

void WheelLobbyDialog::OnPlayClick() {
  SoundHelper::Button();
  // Comes before the tracking, so a refused tap is not recorded as a click.
  if (!MayPlay()) return;
  if (selfContext->IsGuide)
    FirebaseAnalyticsUtil::recordUserBehavior("wheel_auto_popup_click", selfContext->Page);
  if (LoginHelper::IsLoggedIn()) return Enter();
  // Enter runs from the login's callback, so a guest does not have to press Play again.
  AutoGuestLogin(Find<Button>("PlayButton"), this, [this] { Enter(); }).Login();
}

void WheelLobbyDialog::Enter() {
  // Checked again on entry, since the event may have ended while the dialog was open or the login
  // was under way. The dialog then closes without opening a match.
  if (!selfContext->EventDetail || !selfContext->EventDetail->IsOnGoing()) return Close();
  if (!EngineUtil::CheckNetwork()) return NetworkErrorOpeDialog::ShowDialog(false);
  WheelMatchOpeDialog::ShowDialog(false, Stage::SceneName());
}

void WheelEventInfoOpeDialog::ShowEvent() {
  CheckLogin();
  if (selfContext->EventDetail) ShowLogo(*selfContext->EventDetail);
  if (IsDone()) ShowDone();
  if (selfContext->Mission) Find<WheelMissionProgress>("Mission")->Init(selfContext->Mission, false);
}

void WheelEventInfoOpeDialog::CheckLogin() {
  // No button and no callback are given: this login starts when the dialog shows, and Enter is not
  // called after it.
  if (!LoginHelper::IsLoggedIn()) AutoGuestLogin(nullptr, this).Login();
}

// The event's own picture, if it has one, takes the place of ours.
void WheelEventInfoOpeDialog::ShowLogo(const ActivityDetail& detail) {
  Find<Text>("Topic")->SetText(StringUtil::ToUpper(detail.topic));
  // Our own logo is hidden only if the picture has loaded; a failed load leaves it in place.
  Find<WheelEventTitleStyle>("WebLogo")->Setup(
      detail, Guard([this](bool loaded) { Find("Logo")->SetActive(!loaded); }));
}

void WheelEventTitleStyle::Setup(const ActivityDetail& detail, std::function<void(bool)> onLoaded) {
  Find<WebRawImage>("")->SetWebSprite(detail.picture, std::move(onLoaded));
}

// Without a mission this is false, even when time is up, and ShowDone relies on that when it reads
// Mission untested. With one, a complete mission or no time left is enough; exactly 0 counts as
// over.
bool WheelEventInfoOpeDialog::IsDone() const {
  const auto& event = *selfContext;
  return event.Mission &&
         (event.Mission->IsComplete() || (event.EventDetail && event.EventDetail->LeftTime() <= 0));
}

void WheelEventInfoOpeDialog::ShowDone() {
  Find<Text>("PlayButton/Label")->SetText("DONE");
  Find<Image>("PlayButton")->SetPicture("Art/ui/button_stone");
  Find("CountDown")->SetActive(false);
  Find("NextTips")->SetActive(true);
  // A mission completed before the time ran out is still recorded as missionComplete, as that is
  // tested first.
  FirebaseAnalyticsUtil::recordUserBehavior(
      "wheel_end", selfContext->Mission->IsComplete() ? "missionComplete" : "timeOut");
}

// Stricter than IsDone: running out of time is not enough, the mission has to be complete and the
// event present.
bool WheelEventInfoOpeDialog::EndsEvent() const {
  return selfContext->Mission && selfContext->Mission->IsComplete() && selfContext->EventDetail;
}

void WheelHowToPlayOpeDialog::ShowDialog() {
  OpeDialogController::ShowDialog("WheelHowToPlayDialog", nullptr, OpeDialogShowOption::kToast);
}

// ShowDialog passes nullptr, so the context is not read here.
void WheelHowToPlayOpeDialog::SetContext(const OpeDialogContextRef& /*context*/) {
  for (const char* button : {"CloseButton", "OkButton"}) {
    OnClick(button, [this] {
      SoundHelper::Button();
      CloseWithSound(*this);
    });
  }
}

REGISTER_COMPONENT(WheelEventTitleStyle);
REGISTER_COMPONENT(WheelEventInfoOpeDialog);
REGISTER_COMPONENT(WheelGuideOpeDialog);
REGISTER_COMPONENT(WheelHowToPlayOpeDialog);

}  // namespace brisvane::Wheel
