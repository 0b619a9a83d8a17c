/*
 * Shows a coin count and remembers where the coins of the counters stand. Each counter that
 * doesn't ignore its position adds an entry to one shared list, and GetCoinPosition answers from
 * the newest entry whose coin still exists. CoinAnim listens for changes of the count and feeds
 * the counter beside it, either at once or spread over the frames of a countdown.
 */
#include "frame/widgets/coin_canvas.h"

#include "frame/dialogs/dialog_manager.h"
#include "frame/game_hooks.h"
#include "frame/helpers/string_util.h"
#include "frame/reg.h"

namespace brisvane {

REGISTER_COMPONENT(CoinCanvas);
REGISTER_COMPONENT(CoinAnim);
REGISTER_COMPONENT(CoinCanvasBtn);

namespace {

constexpr float kPixelsBelowTop = 50;

// The position is taken before a dialog starts to swell or a bar to slide.
struct Pair {
  Handle<Node> coin;
  Vec2 position;
  Vec2 canvasSize;
};
RunState<std::vector<Pair>> CoinPositions;

// Counters do not remove their own entries, so dead ones are swept out here. Go through this
// before reading the list.
std::vector<Pair>& LivePositions() {
  std::erase_if(*CoinPositions, [](const Pair& pair) { return !pair.coin; });
  return *CoinPositions;
}

}  // namespace

Vec2 CoinCanvas::GetCoinPosition() {
  if (LivePositions().empty())
    return Screen::PixelToWorld(Screen::Viewport().At({0.5f, 0}) + Vec2(0, kPixelsBelowTop));
  const Pair& newest = CoinPositions->back();
  // The stored position holds only for the canvas size it was taken at; after a resize the coin's
  // present place is used.
  return newest.canvasSize == Screen::CanvasSize() ? newest.position : newest.coin->WorldPosition();
}

void CoinCanvas::Configure(const Json& settings) {
  ignorePosition = settings["ignorePosition"].AsBool();
  opensShop = settings["opensShop"].AsBool(true);
}

void CoinCanvas::Created() {
  if (const auto button = TryFind<Button>(""); button && opensShop)
    button->clicked.Add(this, &CoinCanvas::OnShopClick);
}

void CoinCanvas::OnCreate() {
  if (!ignorePosition) {
    const Handle<Node> coin = Find("Coin");
    LivePositions().push_back({coin, coin->WorldPosition(), Screen::CanvasSize()});
  }
  // Forced, because the value equals the stored one and a nonzero count would otherwise return
  // early without writing the label.
  SetValue(currentValue, true);
}

void CoinCanvas::SetValue(int value, bool force) {
  // Zero is exempt from the shortcut, so a first SetValue(0) still replaces whatever text the
  // label held.
  if (currentValue != 0 && value == currentValue && !force) return;
  currentValue = value;
  if (const auto text = TryFind<Text>("Count")) text->SetText(FormatCoinCount());
}

std::string CoinCanvas::FormatCoinCount() const { return Formatter::FormatCoins(currentValue, false); }

void CoinCanvas::OnShopClick() {
  DialogManager::ShowDialog(DialogType::ShopDialog, DialogContext("credit_canvas"));
}

void CoinAnim::Configure(const Json& settings) {
  animationDuration = settings["animationDuration"].AsFloat(animationDuration);
}

void CoinAnim::Created() {
  coinCanvas = Find<CoinCanvas>("");
  Reg::EventDispatcher.AddEventListener(AppEventType::DiamondCountChanged, HANDLER(OnDiamondCountChanged));
}

void CoinAnim::Started() { SetCoins(GameHooks::Get().diamondCount(), false); }

void CoinAnim::SetCoins(int coins, bool animated) {
  numCoins = coins;
  // Compared with the number on show, not the previous target: if 120 is shown on the way to 200
  // and the count drops to 150, it goes on counting up to 150.
  if (animated && numCoins >= coinCanvas->GetValue()) {
    countDownTime = animationDuration;
  } else {
    coinCanvas->SetValue(numCoins, false);
  }
}

// Closes the remaining gap in proportion to the remaining time.
void CoinAnim::Update() {
  if (countDownTime <= 0) return;
  // With 0.5 s left, a frame of 0.1 s closes a fifth of the gap: about 20 of 100. The next has 0.4
  // s left and closes a quarter of the remaining 80, so the pace stays even.
  const float share = Clock::RealDelta() / countDownTime;
  countDownTime -= Clock::RealDelta();
  const int shown = coinCanvas->GetValue();
  // The last frame sets the exact total, since the steps before it were cut to whole coins and may
  // fall short.
  coinCanvas->SetValue(
      countDownTime <= 0 ? numCoins : shown + static_cast<int>(share * static_cast<float>(numCoins - shown)),
      false);
}

}  // namespace brisvane
