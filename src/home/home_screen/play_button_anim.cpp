/*
 * Builds one repeating round out of a wobble, a twinkle and a sweep of light, and plays it on the
 * component's nodes. Started notes where the light begins and sets a timer; Play then puts the
 * round together, leaving out the button or star if it is absent.
 */
#include "home/home_screen/play_button_anim.h"

#include "frame/time/timer.h"

namespace brisvane {
namespace {

constexpr float kTwinkleDelay = 0.1f;
constexpr float kSweepDelay = 0.2f;
constexpr float kSweepTime = 0.5f;

struct Swing {
  float scale;
  float seconds;
};
// The scales fall on either side of 1 by less and less, and each swing is shorter than the last,
// like a spring coming to rest. The final entry is exactly 1, so the button ends at its true size.
constexpr Swing kSettling[] = {{0.97f, 0.2f},   {1.02f, 0.135f},  {0.987f, 0.09f},  {1.009f, 0.06f},
                               {0.994f, 0.04f}, {1.004f, 0.027f}, {0.998f, 0.018f}, {1, 0.012f}};

Tween Wobble(NodeRef button) {
  const Tween wobble = Sequence().Append(ScaleTo(button, 1.1f, 0.3f).With(Ease::OutBack));
  for (const Swing& swing : kSettling) wobble.Append(ScaleTo(button, swing.scale, swing.seconds));
  return wobble;
}

}  // namespace

REGISTER_COMPONENT(PlayButtonAnim);

Tween Twinkle(NodeRef star, float seconds) {
  return Sequence()
      .Interval(kTwinkleDelay)
      .Append(ScaleTo(star, 1, seconds).With(Ease::OutSine))
      .Join(RotateTo(star, 55, seconds))
      .Append(ScaleTo(star, 0, seconds).With(Ease::InSine))
      .Join(RotateTo(star, 80, seconds));
}

void PlayButtonAnim::Configure(const Json& settings) {
  intervalTime = settings["intervalTime"].AsFloat(intervalTime);
}

void PlayButtonAnim::Started() {
  flashShadowImage = Find<Image>("FlashShadow");
  // Sweep ends at the mirror image of this point: a start of -200 ends at 200.
  startFlashShadowX = flashShadowImage->GetNode().LocalPosition().x;
  Timer::Schedule(
      intervalTime, [this] { Play(); }, this);
}

void PlayButtonAnim::Play() {
  const Tween round = Sequence().Insert(kSweepDelay, Sweep());
  if (const Handle<Node> playButton = TryFind("PlayButton")) round.Insert(0, Wobble(playButton));
  if (const Handle<Node> flashStar = TryFind("FlashStar")) round.Insert(0, Twinkle(flashStar, 0.2f));
  // The pause comes after the longest part. With the button present that is 0.3 + 0.582 seconds of
  // wobble, so a round lasts about 3.9 seconds at the default interval.
  round.Interval(intervalTime).Loops(kForever).Play(this);
}

Tween PlayButtonAnim::Sweep() const {
  // The fade of no length makes each round start with the light invisible.
  return Sequence()
      .Append(FadeColorTo(flashShadowImage, 0, 0))
      .Append(FadeColorTo(flashShadowImage, 1, kSweepTime / 2).With(Ease::InExpo))
      .Append(FadeColorTo(flashShadowImage, 0, kSweepTime / 2).With(Ease::OutExpo))
      .Insert(0, LocalMoveXTo(flashShadowImage, -startFlashShadowX, kSweepTime));
}

}  // namespace brisvane
