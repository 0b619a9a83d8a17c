/*
 * Keeps coin counters in step with the balance and lists the live ones from oldest to newest.
 * Balance events from two buses set the value that a counter heads for, and a tween moves the
 * label there from the value now shown. The pop on landing coins runs apart from the count, with a
 * tween of its own.
 */
#include "liveops/toolkit/credit_canvas.h"

#include "engine/animation/particles.h"
#include "frame/dialogs/dialog_manager.h"
#include "liveops/rules/ope_reg.h"
#include "liveops/toolkit/add_credits_action.h"

namespace brisvane {
namespace {

constexpr float kDefaultCountTime = 0.3f;
constexpr float kCountTimePerCoin = 0.1f;
constexpr float kPopScale = 1.2f;
constexpr float kPopTime = 0.25f;

// `from` is where a letter starts to be used and `unit` is the divisor. They differ for K, so
// 99'999 is written out while 100'000 becomes 100K.
struct Abbreviation {
  int from;
  int unit;
  char letter;
};
constexpr Abbreviation kAbbreviations[] = {
    {1'000'000'000, 1'000'000'000, 'B'}, {1'000'000, 1'000'000, 'M'}, {100'000, 1'000, 'K'}};

RunState<std::vector<Handle<CreditCanvas>>> canvases;

}  // namespace

std::string AnimateText::Abbreviate(int value) {
  // The first row that fits wins, so the rows must run from large to small; with K in front,
  // 1'000'000 would be counted in thousands instead of reading 1M.
  for (const auto& [from, unit, letter] : kAbbreviations) {
    if (value >= from) return fmt::format("{}{}{}", value / unit, letter, value > from ? "+" : "");
  }
  return std::to_string(value);
}

void AnimateText::Init(int value) {
  amount = value;
  UpdateAmount(value);
}

void AnimateText::UpdateAmount(int value) {
  curAmount = value;
  SetAmountLabel();
}

void AnimateText::SetAmount(int value, float duration, bool animate) {
  if (animate) return SetAmountDur(value, duration > 0 ? duration : kDefaultCountTime);
  // `amount` is the target, not the number on show, so a repeated value leaves a running count
  // alone.
  if (value == amount) return;
  // A count still running would write over the new label at its next step.
  tweener.Kill();
  Init(value);
}

void AnimateText::SetAmountDur(int value, float duration) {
  if (value == amount) return;
  amount = value;
  tweener.Kill();
  // Starts from the number on show, so a new target in mid-count causes no jump.
  tweener = CountTo(curAmount, value, duration, [this](int shown) { UpdateAmount(shown); }).Play(this);
}

Handle<CreditCanvas> CreditCanvas::GetTopCanvas(int canvasIndex) {
  // Counters that are gone or about to go are dropped first, so that the index counts live ones
  // only.
  std::erase_if(*canvases, [](const auto& canvas) { return !canvas || canvas->GetNode().IsDoomed(); });
  const int count = static_cast<int>(canvases->size());
  // With three counters, 1 gives element 2 and 3 gives element 0, while 0 and 4 give an empty
  // handle.
  return canvasIndex < 1 || canvasIndex > count ? nullptr : (*canvases)[count - canvasIndex];
}

float CreditCanvas::GetAnimDuration(int oldValue, int newValue) {
  // Ten coins make the count last 1 s; no coins give 0, for which SetAmount uses its default time.
  return static_cast<float>(AddCreditsAction::GetAnimAcountByMoney(newValue - oldValue)) * kCountTimePerCoin;
}

void CreditCanvas::Created() {
  // Has to come first: it finds the label that Init writes to below.
  AnimateText::Created();
  std::erase(*canvases, Handle<CreditCanvas>());
  canvases->emplace_back(this);
  creditIcon = TryFind("Coin");
  // Read once, before any pop, so that a pop cut short by the next one still ends at the true
  // size.
  restScale = GetNode().Scale();
  if (const auto button = TryFind<Button>("")) button->clicked.Add(this, &CreditCanvas::OnCoinsButtonClicked);

  OpeAppEventDispatcher& bus = OpeReg::EventDispatcher;
  bus.AddEventListener(OpeEventName::CREDIT_CANVAS_SHAKE, this, &CreditCanvas::ShowAddAnim);
  bus.AddEventListener(OpeEventName::UPDATE_COINS, this, &CreditCanvas::UpdateView);
  bus.AddEventListener(OpeEventName::COINS_VALUE_CHANGE, this, &CreditCanvas::OnValueChanged);
  // Animated rewards and purchases reach the wallet later, and not through the facade.
  Reg::EventDispatcher.AddEventListener(AppEventType::DiamondCountChanged, HANDLER(OnWalletChanged));
  Init(OpeReg::GameApi->Coins());
}

void CreditCanvas::OnValueChanged(const OpeAppEventOf<int, int>& event) {
  SetAmount(event.Value.Item2(), GetAnimDuration(event.Value.Item1(), event.Value.Item2()), true);
}

void CreditCanvas::OnWalletChanged(const AppEventOf<int>& event) {
  // This event brings only the new balance, so the old one is the current target. If the other bus
  // has already reported the same balance, nothing happens.
  SetAmount(event.Data, GetAnimDuration(amount, event.Data), true);
}

void CreditCanvas::ShowAddAnim() {
  if (const auto sparks = TryFind<Particles>("Sparks")) sparks->Play();
  pop.Kill();
  pop = Sequence()
            .Append(ScaleTo(this, restScale * kPopScale, kPopTime))
            .Append(ScaleTo(this, restScale, kPopTime))
            .Play(this);
}

void CreditCanvas::OnCoinsButtonClicked() {
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("credit_canvas"));
  OpeReg::EventDispatcher.DispatchEvent(OpeEventName::PAUSE_TIMER_COUNTDOWN);
}

REGISTER_COMPONENT(AnimateText);
REGISTER_COMPONENT(CreditCanvas);

}  // namespace brisvane
