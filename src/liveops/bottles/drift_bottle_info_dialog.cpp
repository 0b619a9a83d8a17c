/*
 * Runs the event's main dialog, with the star progress, the countdown and the picking of bottles.
 * A pick goes from PickIfAffordable to Pick, which either waits and finds nothing or asks the
 * server; an empty pick and a server answer both end in OnPicked. OnPicked charges for a paid
 * pick, refreshes the free count, ends the loading screen and opens the receive dialog, whose
 * pick-again action leads back to Pick. Stars, free picks and known messages are kept by
 * DriftBottleManager, so the display is rebuilt from there after a pick.
 */
#include "liveops/bottles/drift_bottle_info_dialog.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/login_helper.h"
#include "frame/audio/sound_helper.h"
#include "frame/scenes/scene_navigator.h"
#include "frame/time/time_util.h"
#include "home/notices/loading_dialog.h"
#include "liveops/bottles/bottle_asset_manager.h"
#include "liveops/bottles/message_dialogs.h"
#include "liveops/bottles/my_bottle_dialog.h"
#include "liveops/rules/drift_bottle_api.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/count_down_center.h"
#include "liveops/toolkit/web_image.h"

namespace brisvane {
namespace {

// A random draw below this asks the server; the rest come up empty after a wait between the two
// times below.
constexpr float kServerPickChance = 0.8f;
constexpr float kShortestEmptyPick = 1.5f;
constexpr float kLongestEmptyPick = 4.5f;

DriftBottleManager& Manager() { return DriftBottleManager::Instance(); }

}  // namespace

void DriftBottleInfoOpeDialog::ShowDialog(ActivityRef eventDetail) {
  OpeDialogController::ShowDialog("DriftBottleInfoDialog",
                                  DriftBottleInfoOpeDialogContext(std::move(eventDetail)),
                                  OpeDialogShowOption::kToast);
}

void DriftBottleInfoOpeDialog::SetContext(const OpeDialogContextRef& context) {
  BottleDialog::SetContext(context);
  OnClick("PickButton", [this] { PickIfAffordable([this] { Pick(); }); });
  OnClick("SendButton", &DriftBottleInfoOpeDialog::OnSendClickEvent);
  OnClick("MyBottleButton", [] { MyBottleOpeDialog::ShowDialog(); });
  Find<Text>("PickPrice")->SetNumber(DriftBottleManager::pickPrice);
  ShowProgress();
  ShowPickState();
  const auto given = std::dynamic_pointer_cast<DriftBottleInfoOpeDialogContext>(context);
  // The activity is optional: without one, progress and picking are still set up, but no countdown
  // is started.
  if (given && given->eventDetail) ShowActivity(*given->eventDetail);
}

void DriftBottleInfoOpeDialog::Dispose() {
  // The countdown calls back into this dialog, so it is stopped here under the same key that
  // started it.
  if (CountDownCenter::DefaultCenter) CountDownCenter::DefaultCenter->StopCountDown(countDownKey);
}

void DriftBottleInfoOpeDialog::ShowProgress() {
  const int stars = Manager().Stars();
  const int target = Manager().MaxCapacity();
  const bool isFull = Manager().IsFull();
  const Handle<Image> progressImg = Find<Image>("Progress/Fill");
  progressImg->SetFillAmount(Manager().ProgressOf(stars));
  if (isFull) progressImg->SetPicture("Art/ui/bar_amber");
  Find<Text>("Progress/Label")->SetText(fmt::format("{}/{}", stars, target));
  Find<Text>("Goal")->SetText(
      isFull ? "You have enough stars to send a bottle."
             : fmt::format("You have to collect {} stars to send a bottle.", target - stars));
  Find<Text>("SendButton/Label")->SetText(isFull ? "SEND" : "PLAY");
}

void DriftBottleInfoOpeDialog::ShowActivity(const ActivityDetail& activity) {
  Find("CountDown")->SetActive(true);
  CountDownCenter::DefaultCenter->StartCountDown(activity.LeftTime(), countDownKey,
                                                 {this, &DriftBottleInfoOpeDialog::ShowTimeLeft});
  CountDownCenter::DefaultCenter->ForceRefresh();
  if (!Manager().IsCanToChangWebImage()) return;
  // The themed bottle waits for the web background, so that it does not appear without it. The
  // start time picks the same bottle for the whole event, and is copied into the callback because
  // `activity` is a reference that may not outlive the load.
  Find<WebRawImage>("WebBg")->SetWebSprite(
      activity.picture, [this, startTime = activity.startTime](bool isShown) {
        if (isShown) ShowWebBottle(BottleAssetManager::Instance->GetBottleSprite(startTime));
      });
}

void DriftBottleInfoOpeDialog::ShowTimeLeft(const int& seconds) {
  Find<Text>("CountDown/Label")->SetText(TimeUtil::TimeFormatInHrsMinSec(seconds));
}

void DriftBottleInfoOpeDialog::ShowPickState() {
  Find<Text>("FreeCount/Count")
      ->SetNumber(DriftBottleManager::GetFreePickOfDayResidue(DriftBottleManager::Today()));
  Find("PickFree")->SetActive(HasFreePick());
  Find("PickCoins")->SetActive(!HasFreePick());
}

// Assumes that the price has been checked: both the pick button and the receive dialog come here
// through PickIfAffordable.
void DriftBottleInfoOpeDialog::Pick() {
  // Read before the pick is recorded, since recording may use up the free chance that OnPicked
  // must still know about.
  const bool isFree = HasFreePick();
  DriftBottleManager::RecordFreePickChance(DriftBottleManager::Today());
  LoadingDialog::StartLoading();
  SoundHelper::PlaySound("Splash");

  // A draw of 0.85 stays in this branch and sends no request, while 0.5 goes on to the server. The
  // delay of 1.5 to 4.5 seconds makes an empty pick take time, as a request would.
  if (Random::Shared().Value() >= kServerPickChance) {
    const float delay = Random::Shared().Range(kShortestEmptyPick, kLongestEmptyPick);
    Sequence().Interval(delay).Call([this, isFree] { OnPicked(std::nullopt, isFree); }).Play(this);
    return;
  }
  ApiReceiveDriftBottle api(this);
  api.OnSuccess = [this, isFree](const std::string& answer) { OnPicked(answer, isFree); };
  // No coins are given back here because none were taken: the charge is made in OnPicked.
  api.OnError = [this](const std::string&, int) {
    ShowPickState();
    LoadingDialog::EndLoading();
  };
  api.Request(LoginHelper::GetLoginUserInfo());
}

void DriftBottleInfoOpeDialog::OnPicked(const std::optional<std::string>& answer, bool wasFree) {
  // A paid pick costs its price even when it finds nothing.
  if (!wasFree) OpeReg::GameApi->AddCoins(-DriftBottleManager::pickPrice);
  ShowPickState();
  LoadingDialog::EndLoading();

  // An answer that does not parse and a message found before both end as NothingNew. The question
  // is put before RecordNewMessage, which would change its result.
  const auto message = answer ? DriftBottleMessage::ParseAnswer(*answer) : std::nullopt;
  const bool isNew = message && Manager().IsNewMessage(*message);
  ReceiveDriftBottleOpeDialog::ShowDialog(message,
                                          isNew ? BottleMessageType::New : BottleMessageType::NothingNew,
                                          OpeDialogShowOption::kToast, Guard([this] { Pick(); }));
  if (!isNew) return;
  Manager().RecordNewMessage(*message);
  FirebaseAnalyticsUtil::recordUserBehavior("driftBottle_receive");
}

void DriftBottleInfoOpeDialog::OnSendClickEvent() {
  // A full bar opens the send dialog; otherwise the button leads to the game. The exchange returns
  // the old flag, so a second click during the transition does nothing.
  if (Manager().IsFull()) {
    SendDriftBottleOpeDialog::ShowDialog();
    Close();
  } else if (!std::exchange(isDoingTransition, true)) {
    SceneNavigator::GoGame(TransitionType::None);
  }
}

REGISTER_COMPONENT(DriftBottleInfoOpeDialog);

}  // namespace brisvane
