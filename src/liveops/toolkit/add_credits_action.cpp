/*
 * Flies coins to a credit counter and pays the credits when the first coin lands. Make creates the
 * effect and notes the credits as a debt before anything moves. A credit flight or a point flight
 * then lays out the label and the coins on one timeline, which Launch plays. Landing, normal end
 * and early destruction all go through Pay, which empties `owed`, so the debt is settled once
 * whichever comes first.
 */
#include "liveops/toolkit/add_credits_action.h"

#include "engine/animation/animator.h"
#include "frame/audio/sound_helper.h"
#include "frame/storage/cplayer_prefs.h"
#include "liveops/rules/ope_reg.h"
#include "story/rules/debts.h"

namespace brisvane {
namespace {

constexpr int kFewestCoins = 3;
constexpr int kMostCoins = 15;
constexpr int kPointFlightCoins = 20;

constexpr float kAppearTime = 0.5f;
constexpr float kAppearSoundAt = 0.25f;
constexpr float kLabelRise = 100;
constexpr float kLabelRiseTime = 2;
constexpr float kLabelFadeAt = 1.5f;
constexpr float kLabelFadeTime = 1;
constexpr float kBarFadeTime = 0.3f;

constexpr float kCoinGap = 0.1f;
constexpr float kCoinJitter = 0.5f;
constexpr float kCoinFadeTime = 0.7f;
constexpr float kFirstSpinSpeed = 4;
constexpr float kSpinDownTime = 1;
constexpr float kCreditScatterTime = 0.75f;
constexpr float kPointScatterTime = 0.45f;
constexpr Vec2 kCreditFlyTimes{0.6f, 0.9f};
constexpr Vec2 kPointFlyTimes{0.2f, 0.5f};

// The effect's own coin bar carries the newest counter, so the screen's is the one before it.
constexpr int kOwnCounter = 1;
constexpr int kScreenCounter = 2;

float Between(Vec2 range) { return Random::Cosmetic().Range(range.x, range.y); }
// Range leaves out its upper bound, so one is added to make `most` a possible result.
int Between(int least, int most) { return Random::Cosmetic().Range(least, most + 1); }
int AnySign() { return Between(0, 1) == 0 ? -1 : 1; }

}  // namespace

int AddCreditsAction::GetAnimAcountByMoney(int count) {
  // Half the credits, within 3 to 15: 4 credits give 3 coins, 20 give 10, and 100 give 15.
  return std::clamp(count / 2, kFewestCoins, kMostCoins);
}

// The sideways shift is 50 to 150 to either side. A negative direction shifts y by -350 to -250, a
// positive one by 50 to 100, and 0 by 50 to 100 with a random sign.
Vec2 AddCreditsAction::GetShiftingPos(int shiftDirectionY) {
  const int x = AnySign() * Between(50, 150);
  if (shiftDirectionY < 0) return Vec2(x, Between(-350, -250));
  return Vec2(x, (shiftDirectionY > 0 ? 1 : AnySign()) * Between(50, 100));
}

AddCreditsAction& AddCreditsAction::Make(int credits, CreditsOptions options) {
  AddCreditsAction& effect =
      *Instantiate<AddCreditsAction>(MonoController::Instance->addCreditsActionTemplate);
  effect.willAddCredits = credits;
  // A debt that the caller brings is taken over, and no second one is made for the same credits.
  // It must be moved out before `options` itself is moved below.
  effect.owed = std::move(options.debt);
  // Owed until they land, so that a game killed on the way credits them on its next start.
  if (credits > 0 && effect.owed.empty()) {
    effect.owed = Debts::Owe("flight", credits);
    CPlayerPrefs::Save();
  }
  effect.options = std::move(options);
  effect.tweener = Sequence();
  return effect;
}

void AddCreditsAction::AddCredits(int credits, bool showCredits, CreditsOptions options) {
  AddCreditsAction& effect = Make(credits, std::move(options));
  effect.isShowCredits = showCredits;
  effect.DoCreditFlight(std::nullopt);
}

void AddCreditsAction::AddCredits(int credits, Vec2 startPos, CreditsOptions options) {
  Make(credits, std::move(options)).DoCreditFlight(startPos);
}

void AddCreditsAction::AddCredits(int credits, Vec2 startPos, int shiftDirectionY, float initScale,
                                  CreditsOptions options) {
  Make(credits, std::move(options)).DoCreditFlight(startPos, shiftDirectionY, initScale);
}

void AddCreditsAction::AddCreditsFrom(int credits, std::string source, CreditsOptions options) {
  AddCreditsAction& effect = Make(credits, std::move(options));
  effect.source = std::move(source);
  effect.DoCreditFlight(std::nullopt);
}

// Carries no credits of its own, so Pay has something to settle only if the options bring a debt.
void AddCreditsAction::AddCredits(Vec2 targetPos, Vec2 leftPos, Vec2 rightPos, bool isPlayApperSound,
                                  CreditsOptions options) {
  Make(0, std::move(options)).DoPointFlight(targetPos, {leftPos, rightPos}, isPlayApperSound, true);
}

Handle<AddCreditsAction> AddCreditsAction::AddCredits(int credits, Vec2 targetPos, Vec2 starPos,
                                                      CreditsOptions options) {
  AddCreditsAction& effect = Make(credits, std::move(options));
  // With no credits the flight is mere show: the effect's own bar is hidden and no counter is
  // popped.
  if (credits == 0) effect.HideNavBarGroup();
  effect.DoPointFlight(targetPos, {starPos}, true, credits > 0);
  return effect;
}

void AddCreditsAction::Configure(const Json& settings) {
  coinTemplate = settings["coin"].AsString();
  isShowCredits = settings["isShowCredits"].AsBool();
}

void AddCreditsAction::Created() {
  defaultParent = Find("Coins");
  coinsText = Find<Text>("Amount");
  navBarGroup = Find("NavBar");
}

void AddCreditsAction::DoCreditFlight(std::optional<Vec2> startPos, int shiftDirectionY, float initScale) {
  navBarGroup->SetActive(isShowCredits);
  if (startPos) coinsText->GetNode().SetWorldPosition(*startPos);
  ShowLabel(fmt::format("+{}", willAddCredits), true);

  // The coins head for the icon of this counter, or for the effect's own Target node if there is
  // none.
  const auto counter = CreditCanvas::GetTopCanvas(isShowCredits ? kOwnCounter : kScreenCounter);
  const Flight flight{GetAnimAcountByMoney(willAddCredits),
                      {startPos.value_or(Container().WorldPosition())},
                      counter ? counter->CreditIcon().WorldPosition() : Find("Target")->WorldPosition(),
                      counter,
                      kCreditScatterTime,
                      Between(kCreditFlyTimes),
                      shiftDirectionY,
                      initScale};
  // For 10 coins and a flight of 0.6 s this is 0.9 + 0.5 + 0.75 + 0.6 = 2.75 s, the moment at
  // which the bar starts to fade.
  const float lastLanding =
      kCoinGap * static_cast<float>(flight.coins - 1) + kAppearTime + flight.scatterTime + flight.flyTime;
  if (isShowCredits) tweener.Insert(kAppearTime, FadeTo(navBarGroup, 1, kBarFadeTime));
  tweener.Insert(lastLanding, FadeTo(navBarGroup, 0, kBarFadeTime));
  Launch(flight);
}

// Shows no amount and always uses 20 coins, whatever the credits. `starts` must hold at least one
// point, because AddCoin divides by its size.
void AddCreditsAction::DoPointFlight(Vec2 targetPos, std::vector<Vec2> starts, bool playsSound,
                                     bool popsCounter) {
  ShowLabel("", playsSound);
  const auto counter = popsCounter ? CreditCanvas::GetTopCanvas(kScreenCounter) : nullptr;
  Launch(
      {kPointFlightCoins, std::move(starts), targetPos, counter, kPointScatterTime, Between(kPointFlyTimes)});
}

void AddCreditsAction::ShowLabel(std::string text, bool playsSound) {
  coinsText->SetText(std::move(text));
  Node& label = coinsText->GetNode();
  label.SetAlpha(0);
  label.SetScale(0);
  // The label grows until 0.5 s, rises from then until 2.5 s and fades from 1.5 s to 2.5 s, so
  // rise and fade end together.
  tweener.Insert(0, FadeTo(label, 1, kAppearTime))
      .Insert(0, ScaleTo(label, 1, kAppearTime))
      .Insert(kAppearTime, MoveBy(label, {0, kLabelRise}, kLabelRiseTime))
      .Insert(kLabelFadeAt, FadeTo(label, 0, kLabelFadeTime));
  if (playsSound)
    tweener.InsertCall(kAppearSoundAt, [] { SoundHelper::PlaySound(SoundConstants::COINS_APPEAR); });
}

void AddCreditsAction::Launch(const Flight& flight) {
  for (int index = 0; index < flight.coins; ++index) AddCoin(flight, index);
  // This is the landing of coin 0, at 0.5 + 0.75 + 0.6 = 1.85 s in a credit flight of 0.6 s.
  // Payment does not wait for the rest, whereas Dispose comes after the whole timeline, label
  // included.
  tweener.InsertCall(kAppearTime + flight.scatterTime + flight.flyTime, [this] { Pay(); })
      .OnComplete([this] { Dispose(); })
      .Play(this);
}

void AddCreditsAction::AddCoin(const Flight& flight, int index) {
  const Handle<Node> coin = coins.emplace_back(Instantiate(coinTemplate, Container()));
  const Handle<Animator> spin = coin->Find<Animator>("");
  const Vec2 jitter{Between({-kCoinJitter, kCoinJitter}), Between({-kCoinJitter, kCoinJitter})};
  // The starts are used in turn: with a left and a right point, even coins leave from the left and
  // odd ones from the right.
  coin->SetWorldPosition(flight.starts[index % flight.starts.size()] + jitter);
  coin->SetScale(0);
  coin->SetAlpha(0);
  spin->SetSpeed(kFirstSpinSpeed);

  // In a credit flight, coin 3 appears at 0.3 s, scatters at 0.8 s and flies off at 1.55 s.
  const float appearAt = kCoinGap * static_cast<float>(index);
  const float scatterAt = appearAt + kAppearTime;
  const float flyAt = scatterAt + flight.scatterTime;
  const auto setSpin = [spin](float speed) {
    // The animator can be gone before its tween ends, so the handle is checked at each step.
    if (spin) spin->SetSpeed(speed);
  };
  tweener.Insert(appearAt, ScaleTo(coin, flight.initScale, kAppearTime))
      .Insert(appearAt, FadeTo(coin, 1, kCoinFadeTime))
      .Insert(appearAt, NumberTo(kFirstSpinSpeed, 1, kSpinDownTime, setSpin))
      .Insert(scatterAt,
              MoveBy(coin, GetShiftingPos(flight.shiftDirectionY), flight.scatterTime).With(Ease::OutSine))
      .Insert(flyAt, WorldMoveTo(coin, flight.target, flight.flyTime))
      .InsertCall(flyAt + flight.flyTime, [coin, counter = flight.poppedCounter] {
        SoundHelper::PlaySound(SoundConstants::wheelCoinsCollect);
        // The counter was copied into this call because `flight` is a temporary of the caller,
        // gone long before the coin lands. It is null when nothing is to be popped.
        if (counter) counter->ShowAddAnim();
        if (coin) coin->Destroy();
      });
  // Coins that start small reach full size while they scatter; those of scale 1 or more keep their
  // size.
  if (flight.initScale < 1) tweener.Insert(scatterAt, ScaleTo(coin, 1, kAppearTime));
}

void AddCreditsAction::Pay() {
  // `owed` is emptied before the call goes out, so a second Pay, even one from within it, finds
  // nothing.
  if (!owed.empty()) OpeReg::GameApi->PayDebt(std::exchange(owed, {}), false);
}

void AddCreditsAction::Dispose() {
  GetNode().Destroy();
  // Does nothing after a normal flight, which has paid by now. It stands before the callback so
  // that the debt is handed over when the callback runs.
  Pay();
  RunOnce(options.callback);
}

// Also covers an effect that is removed in mid-flight: the coins left over are cleared away and
// the credits are still paid. The callback then runs only if the options force it.
void AddCreditsAction::Destroyed() {
  for (const Handle<Node>& coin : coins) {
    if (coin) coin->Destroy();
  }
  Pay();
  if (options.force) RunOnce(options.callback);
}

REGISTER_COMPONENT(MonoController);
REGISTER_COMPONENT(AddCreditsAction);

}  // namespace brisvane
