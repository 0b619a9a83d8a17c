/*
 * The static methods create the component from a prefab and pass the flight on to StartAnimation.
 * That works out one path and one duration for all coins, and puts a StarFly tween for each into a
 * single sequence. Once it has run, the component's node is destroyed.
 */
#include "frame/animations/money_fly_animation.h"

#include "frame/audio/sound_helper.h"
#include "frame/helpers/flight_paths.h"

namespace brisvane {

REGISTER_COMPONENT(MoneyFlyAnimation);

namespace {

constexpr float kWorldUnitsPerSecond = 10;
constexpr float kStagger = 0.05f;
constexpr float kLingerTime = 0.5f;
constexpr float kFlyingScale = 0.8f;
constexpr float kPopTime = 0.05f;

}  // namespace

void MoneyFlyAnimation::Show(NodeRef container, int count, Vec2 fromPos, Vec2 targetPos, Action onCallBack,
                             Action onComplete) {
  Instantiate<MoneyFlyAnimation>("Prefab/MoneyFlyAnimation", container)
      ->StartAnimation(count, fromPos, targetPos, std::move(onCallBack), std::move(onComplete));
}

void MoneyFlyAnimation::ShowChip(NodeRef container, int count, Vec2 fromPos, Vec2 targetPos,
                                 Action onCallBack, Action onComplete) {
  Instantiate<MoneyFlyAnimation>("Prefab/ChipFlyAnimation", container)
      ->StartAnimation(count, fromPos, targetPos, std::move(onCallBack), std::move(onComplete));
}

void MoneyFlyAnimation::StartAnimation(int starCount, Vec2 fromPos, Vec2 targetPos, Action onCallBack,
                                       Action onComplete) {
  SoundHelper::PlaySound(SoundConstants::WheelCollectStar);
  const auto path = GetMovePath::GetCoinsMovePath(fromPos, targetPos, ParticleMoveType::LeftUp);
  // Taken from the straight distance, not the length of the curve: 5 units apart gives 0.5
  // seconds.
  const float time = glm::distance(fromPos, targetPos) / kWorldUnitsPerSecond;
  const Tween flight = Sequence();
  // Coin i sets off at i * 0.05 seconds, so the last of 10 starts at 0.45. With a count of 0, only
  // the linger time passes before the finish.
  for (int i = 0; i < starCount; ++i)
    flight.Insert(static_cast<float>(i) * kStagger, StarFly(time, path, onCallBack));
  const auto finish = [this, onComplete] {
    GetNode().Destroy();
    if (onComplete) onComplete();
  };
  flight.Interval(kLingerTime).OnComplete(finish).Play(this);
}

Tween MoneyFlyAnimation::StarFly(float time, const std::vector<Vec2>& path, Action onCallBack) {
  const Handle<Node> coin = Instantiate(coinPrefab, this);
  // All coins are created at once, when the sequence is built, so the later ones wait at the start
  // of the path for their turn.
  coin->SetWorldPosition(path.front());
  // In a flight of 0.5 seconds the coin scales to 0.8 by 0.05, shrinks to 0 from 0.45 on, and is
  // destroyed at 0.5. The max keeps the shrinking from starting before 0 in a flight shorter than
  // the pop.
  return Sequence()
      .Append(FollowPath(coin, path, time, PathShape::Spline))
      .Insert(0, ScaleTo(coin, kFlyingScale, kPopTime))
      .Insert(std::max(time - kPopTime, 0.f), ScaleTo(coin, 0, kPopTime))
      .InsertCall(time, [coin, onCallBack] {
        coin->Destroy();
        if (onCallBack) onCallBack();
      });
}

}  // namespace brisvane
