/*
 * Runs a bank's sale from offer to payout. SetContext takes the offer, listens for payment results
 * and fills the view; the buy button then starts a payment. A success for this bank locks the
 * buttons and swings the hammer, whose last move calls Break to show the Claim button. A failure
 * turns the same button into an OK that closes. Payout hangs on the dialog going away, in Dispose
 * and Destroyed, and not on the Claim button.
 */
#include "liveops/banks/bank_ope_dialog.h"

#include "commerce/payment/payment_controller.h"
#include "commerce/rules/analytics.h"
#include "engine/animation/particles.h"
#include "engine/ui/slider.h"
#include "frame/audio/sound_helper.h"
#include "frame/scenes/scene_navigator.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/ope_toasts.h"

namespace brisvane {
namespace {

// Indexes BankOffer::titles, so the order here must match the order of those texts.
enum TitleIndex { kFilling, kBuyable, kFull, kBroken };

constexpr float kBobHeight = 10;
constexpr float kBobStepTime = 0.3f;

// The hammer's place, from where it strikes, and its angle.
struct HammerMove {
  Vec2 offset;
  float degrees;
  float seconds;
  Ease ease;
};
// Played in this order with one pause, the four moves take 0.6 + 0.25 + 0.15 + 0.75 + 0.25 = 2
// seconds.
constexpr HammerMove kTakeAim{{65, 85}, -100, 0.6f, Ease::InBack};
constexpr HammerMove kTap{{0, 0}, -40, 0.25f, Ease::OutQuad};
constexpr HammerMove kWindUp{{225, 230}, -145, 0.75f, Ease::InBack};
constexpr HammerMove kStrike{{0, 0}, -40, 0.25f, Ease::OutBack};
constexpr float kHammerPause = 0.15f;

}  // namespace

void BankOpeDialog::SetContext(const OpeDialogContextRef& context) {
  OpeDialogBaseOf::SetContext(context);
  // The offer has to be set before SetView and Record, which both read it.
  offer = GetOffer();
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::PAYMENT_SUCCEED, this,
                                           &BankOpeDialog::OnPaymentSucceed);
  OpeReg::EventDispatcher.AddEventListener(OpeEventName::PAYMENT_FAILED, this,
                                           &BankOpeDialog::OnPaymentFailed);
  OnClick("BuyButton", &BankOpeDialog::OnBuyClicked);
  OnClick("CloseButton", &BankOpeDialog::OnCloseClicked);
  SetView();
  Record("show", std::to_string(offer->savings));
}

void BankOpeDialog::SetView() {
  Find<Text>("CoinCount")->SetNumber(offer->savings);
  Find<Text>("Threshold")->SetNumber(offer->canBuyFrom);
  Find<Text>("Maximum")->SetNumber(offer->maximum);
  Find<Slider>("Progress")->SetValue(static_cast<float>(offer->savings) / static_cast<float>(offer->maximum));
  ShowBuyButton(fmt::format("Buy ${:.2f}", offer->payableUnit.Price), CanBuy());
  // With a threshold of 100 and a maximum of 200, savings of 50 show the filling text, 150 the
  // buyable one and 200 the full one. The slider stands at 0.75 for 150.
  Find<Text>("Desc")->SetText(offer->titles[!CanBuy()                          ? kFilling
                                            : offer->savings >= offer->maximum ? kFull
                                                                               : kBuyable]);
  if (CanBuy()) StartIdleBob();
}

void BankOpeDialog::StartIdleBob() {
  const Handle<Node> bubble = Find("CoinsBubble");
  const Tween bob = Sequence();
  // The targets are worked out from the starting height before anything moves, so the bubble goes
  // 10 one way, back, 10 the other way and back, in 1.2 seconds a round, without drifting.
  for (const float offset : {-kBobHeight, 0.f, kBobHeight, 0.f}) {
    bob.Append(MoveYTo(bubble, bubble->Position().y + offset, kBobStepTime));
  }
  bob.Loops(kForever).Play(this);
}

// Two nodes stand for the two looks, each with its own label, and only the label of the visible
// one is set.
void BankOpeDialog::ShowBuyButton(std::string label, bool isGreen) {
  Find("Buyable")->SetActive(isGreen);
  Find("Locked")->SetActive(!isGreen);
  Find<Text>(isGreen ? "Buyable/Label" : "Locked/Label")->SetText(std::move(label));
}

void BankOpeDialog::ShowBankPicture(std::string_view path) {
  const Handle<Image> picture = Find<Image>("Bank");
  picture->SetPicture(path);
  picture->SetNativeSize();
}

void BankOpeDialog::SetButtonsInteractable(bool interactable) {
  for (Button* button : panel->AllBelow<Button>()) button->SetInteractable(interactable);
}

void BankOpeDialog::Record(std::string_view step, const std::string& extra) const {
  FirebaseAnalyticsUtil::recordUserBehavior(fmt::format("{}_{}", offer->eventPrefix, step), extra);
}

// One button serves three states: it claims once the bank is broken, closes after a failure, and
// otherwise buys or, below the threshold, shows a tip. Only the last two are recorded as clicks.
void BankOpeDialog::OnBuyClicked() {
  if (state == State::Broken) return OnClaimed();
  if (state == State::Failed) return OnCloseClicked();
  if (CanBuy()) {
    PayableUnit& unit = offer->payableUnit;
    // The amount bought is the savings seen at opening, so it must be written into the unit before
    // the payment starts.
    unit.Credits = offer->savings;
    PaymentController::Instance->GotoPayment(unit);
    FirebaseAnalyticsUtil::LogPurchase("purchase_click", offer->savings,
                                       fmt::format("{}_{}", offer->purchasePrefix, Stage::SceneName()),
                                       fmt::format("{}@{}", unit.Price, unit.Sku));
  } else {
    TipsOpeDialog::ShowDialog(offer->tip);
  }
  Record("btn_clk");
}

void BankOpeDialog::OnCloseClicked() {
  if (state == State::Broken) return OnClaimed();
  Close();
  FirebaseAnalyticsUtil::recordUserBehavior(offer->closeEvent);
}

// Leaving is what pays, so that every way out does.
void BankOpeDialog::OnClaimed() { Close(); }

// Runs whatever the state, so PayOut is asked even when nothing was bought here. The flag is false
// while the scene is changing.
void BankOpeDialog::Dispose() {
  OperationEventManager::PayOut(offer->bank, !SceneNavigator::IsInTransition);
  OpeDialogBaseOf::Dispose();
}

void BankOpeDialog::Destroyed() {
  // Covers a dialog destroyed without being closed. One that never got its context has no offer,
  // and so no bank to ask for.
  if (offer) OperationEventManager::PayOut(offer->bank, false);
  OpeDialogBaseOf::Destroyed();
}

// Payment events reach every listener, so other products and the other bank are sifted out by Sku.
// Once the bank is breaking or broken further events are ignored, which keeps the hammer from
// swinging twice. After a failure, a later success still counts.
bool BankOpeDialog::Concerns(const OpePaymentEvent& event) const {
  const bool isBought = state == State::Breaking || state == State::Broken;
  return !isBought && OperationEventManager::BankOfSku(event.Value.Item1().Sku) == offer->bank;
}

void BankOpeDialog::OnPaymentFailed(const OpePaymentEvent& event) {
  if (!Concerns(event)) return;
  state = State::Failed;
  Find("PurchaseError")->SetActive(true);
  Find("Desc")->SetActive(false);
  Find<Text>("Desc")->SetText("Purchase error");
  Find<Text>("Ribbon/Title")->SetText("Purchase canceled");
  ShowBuyButton("OK", true);
  Record("pay_error");
}

void BankOpeDialog::OnPaymentSucceed(const OpePaymentEvent& event) {
  if (!Concerns(event)) return;
  state = State::Breaking;
  // No button may close the dialog or buy again during the swing; Break makes them usable once
  // more.
  SetButtonsInteractable(false);
  Record("pay_success");
  SwingHammer();
}

void BankOpeDialog::SwingHammer() {
  const Handle<Node> hammer = Find("Hammer");
  const Tween hammerSeq = Sequence();
  // The hammer's position is copied before it moves, so each offset counts from the striking point
  // and not from where the last move ended.
  const auto swing = [&, hammerPos = hammer->Position()](const HammerMove& move) {
    return hammerSeq.Append(MoveTo(hammer, hammerPos + move.offset, move.seconds).With(move.ease))
        .Join(RotateTo(hammer, move.degrees, move.seconds).With(move.ease));
  };
  hammer->SetActive(true);
  swing(kTakeAim);
  swing(kTap).Interval(kHammerPause);
  // The sound is queued after the wind-up, so it is heard as the strike begins, 1.75 seconds in.
  swing(kWindUp).Call(SoundHelper::DailyBonusHammerWave);
  swing(kStrike).Call([this] { Break(); }).Play(this);
}

void BankOpeDialog::Break() {
  state = State::Broken;
  Find("Hammer")->SetActive(false);
  for (Particles* burst : Find("Break")->AllBelow<Particles>()) burst->Play();
  ShowBankPicture(offer->brokenPicture);
  // A failure may have come before the success, so its message is hidden and the description shown
  // again.
  Find("PurchaseError")->SetActive(false);
  Find("Desc")->SetActive(true);
  Find<Text>("Desc")->SetText(offer->titles[kBroken]);
  SoundHelper::DailyBonusHammer();
  ShowBuyButton("Claim", true);
  SetButtonsInteractable(true);
}

}  // namespace brisvane
