/*
 * Opens the limited-time offer unasked and runs the floating button that leads back to it. The
 * opening sends SHOW_FLOAT_IAP_GUIDE, which makes the button visible, while Checkstatus picks the
 * activity and the offer behind it. FixedUpdate then counts down until the activity ends and sends
 * HIDE_FLOAT_IAP_GUIDE, which the button itself obeys. isShowFloatGuide tells whether that
 * countdown runs, not whether the node is active.
 */
#include "commerce/offer/iap_guide.h"

#include "commerce/rules/analytics.h"
#include "commerce/rules/iap_event.h"
#include "commerce/rules/iap_strategy.h"
#include "frame/config/test_helper.h"
#include "frame/dialogs/dialog_manager.h"
#include "liveops/rules/activity_helper.h"

namespace brisvane {
namespace {

constexpr float kShownX = -65;
constexpr float kSlideTime = 0.35f;
constexpr float kWaitToShow = 2;
constexpr float kWaitToHide = 1;

}  // namespace

void ShowIAPGuideAutomatically(bool isFromHome) {
  const PayableUnit unit = TestHelper::GetIAPGuidePayableUnit();
  IapStrategy::RecordIAPGuideEndTime(unit.LimitTime, unit);
  DialogManager::ShowDialog(DialogType::IAPGuideDialogNew,
                            isFromHome ? IAPGuideDialogNewContext(Scences::HomeNew, unit, true)
                                       : IAPGuideDialogNewContext(Scences::Game, unit, true, "game_page"));
  // Both discounts are marked, as the offer can run on the clock of either one.
  ActivityHelper::SetDonePopupDialog(ActivityType::Discount1);
  ActivityHelper::SetDonePopupDialog(ActivityType::Discount3);
  Reg::EventDispatcher.DispatchEvent(AppEventType::SHOW_FLOAT_IAP_GUIDE, unit.Off);
  IapStrategy::AddHillShowTimes();
  if (isFromHome) IapStrategy::RecordHomeHillGuideTime();
}

ActivityRef CurrentDiscountActivity() {
  const ActivityRef first = ActivityHelper::GetCurrentActivity(ActivityType::Discount1);
  // The first discount wins only while it is running. The other is returned untested, so callers
  // have to check for null and for its end.
  return first && first->IsOnGoing() ? first : ActivityHelper::GetCurrentActivity(ActivityType::Discount3);
}

REGISTER_COMPONENT(FloatIAPGuideButton);

void FloatIAPGuideButton::Configure(const Json& settings) {
  // Any value but "Game", a missing one included, means the home screen.
  scene = settings["scene"].AsString() == "Game" ? Scences::Game : Scences::Home;
}

// Before it starts: its screen may keep it hidden until an offer shows it.
void FloatIAPGuideButton::Created() {
  Reg::EventDispatcher.AddEventListener(AppEventType::SHOW_FLOAT_IAP_GUIDE, HANDLER(ShowFloatIAPGuide));
  Reg::EventDispatcher.AddEventListener(AppEventType::HIDE_FLOAT_IAP_GUIDE, HANDLER(HideFloatIAPGuide));
}

void FloatIAPGuideButton::Started() {
  Find<Button>("")->clicked.Add(this, &FloatIAPGuideButton::OnButtonClicked);
  // Must precede SetActive, because it works out the flag that decides whether the button stays
  // visible.
  Checkstatus();
  SetActive(isShowFloatGuide);
}

void FloatIAPGuideButton::Checkstatus() {
  // One level scene can outlast an offer and see the next, whose clock would otherwise stand still.
  if (!IsOnGoing()) discountActivity = CurrentDiscountActivity();
  isShowFloatGuide = IsOnGoing();
  // Read anew on each check, so that the label and the dialog opened by a click show the same
  // offer.
  payableUnit = TestHelper::GetIAPGuidePayableUnit();
  Find<Text>("Off")->SetText(fmt::format("{}X", payableUnit.Off));
}

void FloatIAPGuideButton::FixedUpdate() {
  if (!isShowFloatGuide) return;
  if (IsOnGoing()) return Find<Text>("Time")->SetText(discountActivity->GetLeftTime());
  // Cleared before the event goes out, so the end of an offer is announced once and not in every
  // step.
  isShowFloatGuide = false;
  Reg::EventDispatcher.DispatchEvent(AppEventType::HIDE_FLOAT_IAP_GUIDE);
}

void FloatIAPGuideButton::ShowFloatIAPGuide() {
  // Only visibility changes here; the clock and the label wait for Checkstatus.
  SetActive(true);
  FirebaseAnalyticsUtil::recordUserBehavior("iap_float_btn_show");
  IapEvent::LogFloatShow();
}

void FloatIAPGuideButton::HideFloatIAPGuide() {
  SetActive(false);
  isShowFloatGuide = false;
}

void FloatIAPGuideButton::OnButtonClicked() {
  FirebaseAnalyticsUtil::recordUserBehavior("iap_float_btn_clk");
  DialogManager::ShowDialog(DialogType::IAPGuideDialogNew, IAPGuideDialogNewContext(scene, payableUnit));
  IapEvent::LogFloatClick();
}

void FloatIAPGuideButton::ShowAnim() {
  // Lets FixedUpdate run the clock. If no activity is running, its next step clears the flag again
  // and hides the button.
  isShowFloatGuide = true;
  // Starts half its width to the right of its anchor: a button 130 wide slides from 65 to -65,
  // after a wait of two seconds.
  GetNode().SetX(GetNode().Size().x / 2);
  MoveXTo(this, kShownX, kSlideTime).With(Ease::OutBack).Delay(kWaitToShow).Unscaled().Play(this);
}

void FloatIAPGuideButton::HideAnim() {
  // Returns to the position where ShowAnim began. The node stays active and its clock keeps
  // running.
  MoveXTo(this, GetNode().Size().x / 2, kSlideTime)
      .With(Ease::InBack)
      .Delay(kWaitToHide)
      .Unscaled()
      .Play(this);
}

}  // namespace brisvane
