/*
 * Turns a debt into a burst of coins that scatter, fly to the counter and pay as the first one
 * lands. Creat hands the debt to the HeldReward on the same node, then each coin passes through
 * Burst, FlyToCounter and Land by tween callbacks. The number of coins shown doesn't change the
 * sum paid.
 */
#include "home/notices/add_dimonds_ani.h"

#include "frame/audio/sound_helper.h"
#include "frame/widgets/coin_canvas.h"
#include "home/notices/add_diamonds_dialog_context.h"
#include "home/notices/held_reward.h"
#include "story/rules/debts.h"

namespace brisvane {

REGISTER_COMPONENT(AddDimondsAni);

namespace {

constexpr int kImagesPerCoin = 3;
constexpr int kMostImages = 30;
constexpr float kLongestDelay = 0.3f;
constexpr float kCollectSoundLag = 0.2f;
constexpr float kCoinFadeTime = 0.1f;
constexpr float kLightStillShowing = 0.5f;
constexpr float kLightUpTime = 0.3f;
constexpr float kLightDownTime = 1;

}  // namespace

void AddDimondsAni::Configure(const Json& settings) {
  coinPre = settings["coinPre"].AsString();
  InitRadius = settings["InitRadius"].AsFloat();
  initDuration = settings["initDuration"].AsFloat(initDuration);
  moveDuration = settings["moveDuration"].AsFloat(moveDuration);
  InitCount = settings["InitCount"].AsInt(InitCount);
}

void AddDimondsAni::Creat(std::string debt, const Action& callback, int showcount) {
  // The debt's size is read first, because moving the string into Hold leaves nothing to look up.
  const int count = Debts::Owed(debt);
  HeldReward::Of(*this).Hold(std::move(debt));
  SoundHelper::PlaySound(SoundConstants::COINS_APPEAR);
  if (count < 1) return;
  // With three images a coin, 5 coins give 15 and 12 give 36, which the next limit cuts to 30. The
  // inner limit keeps a huge debt from overflowing the product.
  if (showcount == AddDiamondsDialogContext::kThreePerCoin)
    showcount = kImagesPerCoin * std::min(count, kMostImages);
  const int images = std::min(showcount, kMostImages);
  // Few images burst closer together: 5 of them with an InitCount of 10 use half of InitRadius,
  // and 10 or more use all of it.
  const float radius = InitRadius * std::min(static_cast<float>(images) / static_cast<float>(InitCount), 1.f);
  for (int i = 0; i < images; ++i) Burst(radius);
  Sequence()
      .Interval(moveDuration + kCollectSoundLag)
      .Call([] { SoundHelper::PlaySound(SoundConstants::COINS_COLLECT); })
      .Play(Stage::Root());
  if (callback) callback();
}

void AddDimondsAni::AddDiamond() { HeldReward::Of(*this).Settle(); }

void AddDimondsAni::Burst(float radius) {
  Random& random = Random::Cosmetic();
  const Handle<Node> coin = Instantiate(coinPre, this);
  const Vec2 offset{random.Range(-radius, radius), random.Range(-radius, radius)};
  LocalMoveTo(coin, GetNode().WorldPosition() + offset, initDuration)
      .Delay(random.Range(0.f, kLongestDelay))
      .OnComplete([this, coin] { FlyToCounter(coin); })
      .Play(this);
}

void AddDimondsAni::FlyToCounter(Handle<Node> coin) {
  coin->SetParent(*GetNode().Parent(), Node::Keep::WorldPosition);
  WorldMoveTo(coin, CoinCanvas::GetCoinPosition(), moveDuration)
      .OnComplete([this, coin] { Land(coin); })
      .Play(this);
}

void AddDimondsAni::Land(Handle<Node> coin) {
  // Runs for every coin, but the first landing empties the held debt, so the later ones pay
  // nothing.
  AddDiamond();
  FadeTo(coin, 0, kCoinFadeTime).OnComplete([coin] { coin->Destroy(); }).Play(this);
  FlashLight(coin->WorldPosition());
}

void AddDimondsAni::FlashLight(Vec2 position) {
  const Handle<Node> light = GetNode().Parent()->TryFind("Light");
  // Coins landing close together share one flash until it has faded to half.
  if (!light || light->Alpha() > kLightStillShowing) return;
  KillTweens(light);
  light->SetWorldPosition(position);
  light->SetAlpha(0);
  Sequence().Append(FadeTo(light, 1, kLightUpTime)).Append(FadeTo(light, 0, kLightDownTime)).Play(this);
}

}  // namespace brisvane
