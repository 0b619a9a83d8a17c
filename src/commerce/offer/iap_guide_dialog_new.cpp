/*
 * Shows one offer and takes the player to its payment. Initialize copies the offer from the
 * context, fills in the labels and records the showing, while FixedUpdate follows the clock of
 * whichever discount is current. Paying does not close the dialog: it stays until a PaymentSucceed
 * with the same Sku arrives, which ends the offer, hides the floating button and closes the
 * dialog.
 */
#include "commerce/offer/iap_guide.h"
#include "commerce/payment/payment_controller.h"
#include "commerce/rules/analytics.h"
#include "commerce/rules/iap_event.h"
#include "commerce/rules/iap_strategy.h"
#include "commerce/rules/user_strategy.h"
#include "frame/dialogs/dialog_base.h"
#include "liveops/rules/activity_helper.h"
#include "story/rules/game_data.h"

namespace brisvane {
namespace {

// Stands in when the offer names no positive Off, so an Off of 0 is shown as "150X".
constexpr int kDefaultOff = 150;

class IAPGuideDialogNew final : public StoryIpadAdaptedOpeDialogBaseOf<IAPGuideDialogNewContext> {
  DialogType GetDialogType() const override { return DialogType::IAPGuideDialogNew; }

  void Initialize(const DialogContextRef& context) override {
    DialogBaseOf::Initialize(context);
    // Copied, so the labels, the payment and the later comparison of Skus all work on one offer.
    payableUnit = Context().payableUnit;
    OnClick("ContinueButton", &IAPGuideDialogNew::OnPayClicked);
    OnClick("ClickButton", &IAPGuideDialogNew::OnPayClicked);
    OnClick("CloseButton", &IAPGuideDialogNew::OnCloseClicked);
    ShowOffer();
    Reg::EventDispatcher.AddEventListener(AppEventType::PaymentSucceed, HANDLER(OnPaymentSucceed));
    RecordShowing();
  }

  void OnOpen() override {
    DialogBaseOf::OnOpen();
    // An offer without a Sku cannot be matched to a payment, so the dialog closes as soon as it
    // has opened. Its showing has been recorded by then.
    if (payableUnit.Sku.empty()) Close();
  }

  void ShowOffer() {
    Find<Text>("ContinueButton/Label")->SetText(fmt::format("${}", payableUnit.Price));
    Find<Text>("Off")->SetText(fmt::format("{}X", payableUnit.Off > 0 ? payableUnit.Off : kDefaultOff));
    Find<Text>("Coins/Count")->SetNumber(payableUnit.Credits);
    // The whole row goes when the offer has no hints, instead of showing a zero.
    Find("Hints")->SetActive(payableUnit.Hints > 0);
    Find<Text>("Hints/Count")->SetNumber(payableUnit.Hints);
    // An empty title leaves the text that the layout came with.
    if (!payableUnit.Title.empty()) Find<Text>("SubTitle")->SetText(payableUnit.Title);
  }

  void RecordShowing() {
    FirebaseAnalyticsUtil::recordUserBehavior("iap_guide_dialog_show_" + payableUnit.Sku);
    // Showings that opened by themselves are recorded a second time under their page, and only
    // they add to the trigger count below.
    if (Context().IsGuide)
      FirebaseAnalyticsUtil::recordUserBehavior("iap_guide_auto_popup_show", Context().Page);
    IapStrategy::RecordHillShow();
    UserStrategy::RecordIAPGuideShowTimes();
    UserStrategy::RecordLastIAPGuideShowLevel(GameData::CurrentLevel);
    IapStrategy::SetCurrentGuideIap(payableUnit);
    if (Context().IsGuide) IapStrategy::RecordIAPGuideTriggerTimes();
  }

  void FixedUpdate() override {
    // Looked up in each step, so the dialog follows a discount that ends, or gives way to the
    // other, while it is open.
    const ActivityRef activity = CurrentDiscountActivity();
    const bool counting = activity && activity->IsOnGoing();
    // Without a running discount there is no time left to show, rather than a clock at zero.
    Find("Time")->SetActive(counting);
    if (counting) return Find<Text>("Time/Label")->SetText(activity->GetLeftTime());
    // Repeated in every step without a running discount, so handlers of this event must bear being
    // called again. FloatIAPGuideButton does, as it only switches itself off.
    Reg::EventDispatcher.DispatchEvent(AppEventType::HIDE_FLOAT_IAP_GUIDE);
  }

  void OnPayClicked() {
    PaymentController::Instance->GotoPayment(payableUnit);
    FirebaseAnalyticsUtil::recordUserBehavior("iap_guide_purchase_" + payableUnit.Sku);
    IapEvent::LogGuidePurchase();
    // The last argument joins price and Sku: a price of 5 for a Sku "pack" gives "5@pack".
    FirebaseAnalyticsUtil::LogPurchase("purchase_click", payableUnit.Credits, GetSource(),
                                       fmt::format("{}@{}", payableUnit.Price, payableUnit.Sku));
    if (Context().IsGuide)
      FirebaseAnalyticsUtil::recordUserBehavior("iap_guide_auto_popup_click", Context().Page);
  }

  void OnPaymentSucceed(const PurchaseEvent& event) {
    // The event also reports purchases made elsewhere, and those must not end this offer.
    if (event.First.Sku != payableUnit.Sku) return;
    IapEvent::LogGuidePurchaseSuccesss();
    Reg::EventDispatcher.DispatchEvent(AppEventType::HIDE_FLOAT_IAP_GUIDE);
    // The recorded end time and the discount activity are both settled here, so that a bought
    // offer does not linger as a running one.
    IapStrategy::ResetIAPGuideEndTime();
    ActivityHelper::PaySucceedDiscountActivity();
    Close();
  }

  void OnCloseClicked() {
    Close();
    FirebaseAnalyticsUtil::recordUserBehavior("iap_guide_close");
    IapEvent::LogGuideDialogClose();
  }

  static std::string GetSource() { return {}; }

  PayableUnit payableUnit;
};

REGISTER_COMPONENT(IAPGuideDialogNew);

}  // namespace
}  // namespace brisvane
